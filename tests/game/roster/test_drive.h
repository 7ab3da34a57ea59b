// A fresh host folder as drive C: (the working folder) for file tests, and helpers to look
// at the files there.
#pragma once

#include "pc/dosfile.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

// The constructor maps and selects the drive and the destructor deletes the folder, so the object
// must live as long as the test uses files.
struct TempDrive {
    std::string dir;
    TempDrive() {
        // mkdtemp replaces the X's in place, so this must be a writable array; each object gets a
        // folder of its own.
        char pattern[] = "/tmp/tarnek_roster_XXXXXX";
        dir = mkdtemp(pattern);
        dosMapDrive(2, dir.c_str());
        dosSetDrive(2);
    }
    ~TempDrive() {
        // Files are closed before their folder goes. The error_code form of remove_all reports
        // failure without throwing out of the destructor.
        dosCloseAll();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // Falls back to the plain name in the folder when dosHostPath gives no path.
    std::string host(const char* name) const {
        char out[1024];
        return dosHostPath(name, out, sizeof out) ? std::string(out) : dir + "/" + name;
    }
    // A size of 0 still counts, so an empty file exists.
    bool exists(const char* name) const { return dosFileSize(name) >= 0; }
    // A missing file and an empty one both give an empty vector; exists() tells them apart.
    std::vector<uint8_t> read(const char* name) const {
        std::vector<uint8_t> bytes;
        if (FILE* f = std::fopen(host(name).c_str(), "rb")) {
            // An int, so that a 0xFF byte is not taken for EOF.
            int c;
            while ((c = std::fgetc(f)) != EOF) bytes.push_back(uint8_t(c));
            std::fclose(f);
        }
        return bytes;
    }
    // Replaces any earlier content and uses the name exactly as given, without dosHostPath.
    void write(const char* name, const std::vector<uint8_t>& bytes) const {
        FILE* f = std::fopen((dir + "/" + name).c_str(), "wb");
        // An empty vector still creates the file; only the fwrite is skipped, as data() may then
        // be null.
        if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    // Names of the files in the folder.
    std::vector<std::string> files() const {
        // Directory order is unspecified, so sort the result before comparing it with a list.
        std::vector<std::string> names;
        for (auto& e : std::filesystem::directory_iterator(dir))
            names.push_back(e.path().filename());
        return names;
    }
};

// A fatal end with its console message (printed on standard output, here sent to stderr).
#define EXPECT_FATAL(statement, message)                                                           \
    EXPECT_EXIT(                                                                                   \
        {                                                                                          \
            std::fflush(stdout);                                                                   \
            dup2(2, 1);                                                                            \
            statement;                                                                             \
        },                                                                                         \
        ::testing::ExitedWithCode(1), message)
