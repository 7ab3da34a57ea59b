// The real program, headless, on the fixture disc with the built interface files laid over
// it, in a folder of its own per test.
#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

struct ProgramRun {
    int exitCode;
    std::string output;
};

class GameE2E : public ::testing::Test {
  protected:
    std::filesystem::path root, game;
    void SetUp() override;
    void TearDown() override;
    // Runs the program in the game folder; a script (and frames into root/frames) if given.
    ProgramRun tarnek(const std::string& args, const std::string& script = "");
    std::filesystem::path frame(const std::string& name) const {
        return root / "frames" / (name + ".png");
    }
    std::vector<uint8_t> frameBytes(const std::string& name) const;
    // The palette indexes of a frame (empty when it cannot be read).
    std::vector<uint8_t> framePixels(const std::string& name) const;
};

// The real program, headless, on the quick course (discbuild --quick, built once per suite),
// in a scratch folder of its own per test.
class QuickCourseE2E : public ::testing::Test {
  protected:
    static inline std::filesystem::path course;
    std::filesystem::path root;
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override { std::filesystem::remove_all(root); }
};

std::vector<uint8_t> readBytes(const std::filesystem::path& p);
// The palette indexes of an 8-bit one-channel PNG (empty when it cannot be read).
std::vector<uint8_t> pngPixels(const std::filesystem::path& p);
