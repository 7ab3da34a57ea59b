// A game folder and an update disc made on the host for the installer's runs.
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace updatetest {

inline std::string makeTemp() {
    char tmpl[] = "/tmp/upXXXXXX";
    return mkdtemp(tmpl);
}

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline bool exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

// Bytes that differ from file to file.
inline std::string pattern(size_t size, int seed) {
    std::string s(size, 0);
    uint32_t x = uint32_t(seed) * 2654435761u + 1;
    for (auto& c : s) {
        x = x * 1103515245u + 12345u;
        c = char(x >> 16);
    }
    return s;
}

const char* const FileNames[6] = {"TARNEK.EXE", "TARNEK.DAT",   "UPDATE.TXT",
                                  "GUS0.BIN",   "ULTRAMID.EXE", "ULTRAMID.INI"};
const char GolfCfg[] = "mode 1\r\nsound 2\r\nend\r\n";
const char GolfBat[] = "@echo off\r\nTARNEK 5\r\n";

// root/game: an installed game (names in lower case); root/disc: the update disc.
inline void makeFolders(const std::string& root) {
    mkdir((root + "/game").c_str(), 0777);
    mkdir((root + "/disc").c_str(), 0777);
    writeFile(root + "/game/tarnek.exe", "old program");
    writeFile(root + "/game/golf.bat", GolfBat);
    writeFile(root + "/game/golf.cfg", GolfCfg);
    for (int i = 0; i < 6; i++) {
        std::string bytes = pattern(i == 0 ? 70000 : 1000 + size_t(i) * 100, i);
        if (i == 2) {
            bytes.clear();
            for (int k = 0; k < 60; k++) bytes += "Update note " + std::to_string(k) + "\r\n";
        }
        writeFile(root + "/disc/" + FileNames[i], bytes);
    }
}

} // namespace updatetest
