// Writing the window's sound settings back into machine.cfg.
#include "pc/internal.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string firstWord(const std::string& line) {
    std::istringstream ls(line.substr(0, line.find_first_of("=#")));
    std::string w;
    ls >> w;
    for (auto& c : w) c = char(std::tolower(uint8_t(c)));
    return w;
}

// Only a regular file of the working folder (the game folder) is rewritten: a device or a
// file elsewhere given as --machine is left alone.
bool writable(const std::string& path) {
    struct stat st;
    if (path.empty() || lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    char folder[PATH_MAX], cwd[PATH_MAX];
    size_t slash = path.find_last_of('/');
    std::string dir = slash == std::string::npos ? "." : path.substr(0, slash);
    if (!realpath(dir.c_str(), folder) || !getcwd(cwd, sizeof cwd)) return false;
    char realCwd[PATH_MAX];
    return realpath(cwd, realCwd) && std::string(folder) == realCwd;
}

} // namespace

int pcSaveWindowSettings() {
    const std::string& path = PcConfig.path;
    if (!writable(path)) return -1;
    std::ifstream in(path);
    if (!in) return -1;
    std::string master = "master = " + std::to_string(PcConfig.masterVolume) +
                         "  # the window's volume, 0..100 (F9 and F10)";
    std::string mute = std::string("mute = ") + (PcConfig.muted ? "on" : "off") + "  # M";
    std::string text, line;
    bool haveMaster = false, haveMute = false;
    while (std::getline(in, line)) {
        std::string w = firstWord(line);
        if (w == "master") {
            line = master;
            haveMaster = true;
        } else if (w == "mute") {
            line = mute;
            haveMute = true;
        }
        text += line + "\n";
    }
    if (!haveMaster) text += master + "\n";
    if (!haveMute) text += mute + "\n";
    // A new file renamed into place: the old one stays whole if the write fails.
    std::string temp = path + ".new";
    FILE* f = std::fopen(temp.c_str(), "w");
    if (!f) return -1;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return -1;
    }
    return 0;
}
