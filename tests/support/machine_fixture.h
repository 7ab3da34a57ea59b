// Starting the machine as a program would, and a headless machine over a scratch folder,
// new for every test.
#pragma once

#include "pc/machine.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// pcStart with the program's arguments after its name.
inline int startMachine(std::vector<std::string> args = {}, const PcBackend* windowed = nullptr) {
    args.insert(args.begin(), "test");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int argc = int(args.size());
    return pcStart(argc, argv.data(), windowed);
}
// pcStart with `--machine cfg`.
inline int startMachineWith(const std::filesystem::path& cfg, const PcBackend* windowed = nullptr) {
    return startMachine({"--machine", cfg.string()}, windowed);
}

class MachineTest : public ::testing::Test {
  protected:
    std::filesystem::path root;
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("pc-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        ASSERT_EQ(startMachine(), PC_OK);
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    void write(const std::string& rel, const std::string& text) {
        auto p = root / rel;
        std::filesystem::create_directories(p.parent_path());
        FILE* f = std::fopen(p.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
};
