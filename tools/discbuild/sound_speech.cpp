/*
 * Turns a text into sample bytes by running two command-line programs, and keeps each result on
 * disk. speak converts the text to UTF-8 and hashes the whole request into a file name; if that
 * file has bytes, no program runs. Otherwise espeak-ng writes a WAV, sox reduces it to raw bytes,
 * and the result is renamed into the cache.
 */
#include "tools/discbuild/sound_speech.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

const int Speed = 150, Pitch = 45;

// 64-bit FNV-1a. The names must come out the same in later runs, which std::hash does not promise.
uint64_t fnv1a(const std::string& s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Quotes an argument for the shell.
std::string quoted(const std::string& s) {
    // A quote inside closes the string, adds an escaped quote and opens it again: it's becomes
    // 'it'\''s'.
    std::string out = "'";
    for (char c : s) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

bool readAll(const std::string& path, std::vector<uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return true;
}

// The letters of code page 437 the texts use, in UTF-8 for espeak-ng.
std::string utf8Of(const std::string& cp437) {
    static const struct {
        uint8_t code;
        const char* utf8;
    } Letters[] = {{0x81, "\u00fc"}, {0x84, "\u00e4"}, {0x8e, "\u00c4"}, {0x94, "\u00f6"},
                   {0x99, "\u00d6"}, {0x9a, "\u00dc"}, {0xe1, "\u00df"}};
    std::string out;
    for (char ch : cp437) {
        const char* letter = nullptr;
        // The cast matters where char is signed: 0x81 would otherwise compare as a negative
        // number. Bytes not in the table pass unchanged, as suits ASCII.
        for (const auto& l : Letters)
            if (uint8_t(ch) == l.code) letter = l.utf8;
        if (letter)
            out += letter;
        else
            out += ch;
    }
    return out;
}

} // namespace

bool speechToolsPresent(std::string* missing) {
    for (const char* tool : {"espeak-ng", "sox"}) {
        std::string cmd = std::string("command -v ") + tool + " >/dev/null 2>&1";
        if (std::system(cmd.c_str()) != 0) {
            if (missing) *missing = tool;
            return false;
        }
    }
    return true;
}

bool speak(const std::string& cp437, const std::string& voice, int rate,
           const std::string& cacheDir, std::vector<uint8_t>& bytes) {
    const std::string text = utf8Of(cp437);
    char key[64];
    // Whatever shapes the sound belongs in this string. Changing the sox options below without
    // changing the tags here would bring back old recordings.
    std::string what = voice + "|" + std::to_string(Speed) + "|" + std::to_string(Pitch) + "|" +
                       std::to_string(rate) + "|norm-1|nodither|" + text;
    std::snprintf(key, sizeof key, "%016llx", (unsigned long long)fnv1a(what));
    std::error_code ec;
    std::filesystem::create_directories(cacheDir, ec);
    const std::string cached = cacheDir + "/" + key + ".raw";
    if (readAll(cached, bytes) && !bytes.empty()) return true;
    const std::string wav = cacheDir + "/" + key + ".wav", part = cached + ".part";
    std::string cmd = "espeak-ng -v " + voice + " -s " + std::to_string(Speed) + " -p " +
                      std::to_string(Pitch) + " -w " + quoted(wav) + " " + quoted(text) +
                      " >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) {
        std::fprintf(stderr, "discbuild: espeak-ng failed for \"%s\"\n", text.c_str());
        return false;
    }
    cmd = "sox -D " + quoted(wav) + " -r " + std::to_string(rate) +
          " -c 1 -b 8 -e unsigned-integer -t raw " + quoted(part) + " norm -1 >/dev/null 2>&1";
    int rc = std::system(cmd.c_str());
    std::filesystem::remove(wav, ec);
    if (rc != 0 || !readAll(part, bytes) || bytes.empty()) {
        std::fprintf(stderr, "discbuild: sox failed for \"%s\"\n", text.c_str());
        return false;
    }
    // Renaming comes last, so a half-written file never carries the cached name. A failure here is
    // ignored because `bytes` already holds the speech.
    std::filesystem::rename(part, cached, ec);
    return true;
}
