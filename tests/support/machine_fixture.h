// A headless machine over a scratch folder, new for every test.
#pragma once

#include "pc/machine.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

class MachineTest : public ::testing::Test {
  protected:
    std::filesystem::path root;
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("pc-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        int argc = 1;
        char name[] = "test";
        char* argv[] = {name, nullptr};
        ASSERT_EQ(pcStart(argc, argv, nullptr), PC_OK);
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
