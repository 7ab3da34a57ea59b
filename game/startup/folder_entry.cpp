/*
 * Decides which folder the game plays in, brings it up to date from the built folder and makes it
 * the working folder. enterGameFolder takes the folder options out of argv, chooses target and
 * source, has setUpFolder copy files and rewrite machine.cfg, then changes directory. Files the
 * player may edit are treated apart from built ones: golf.cfg is copied only when missing, and in
 * an existing machine.cfg only the CD line is replaced and absent window lines are added. Most
 * file system calls report through an error_code, and failures come back as a FolderResult.
 */
#include "game/startup/folder_entry.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

// The built game folder's files that a rebuild may bring anew.
// The builder's files the game folder keeps; TARNEK.EXE is there for the update installer,
// which checks for it before it updates the folder.
constexpr const char* BuiltFiles[] = {"TARNEK.DAT", "gus0.bin",    "sbl0.bin",
                                      "GOLF.BAT",   "ORVALLE.BMP", "TARNEK.EXE"};
// Either of these two files is enough to mark a directory as a game folder.
constexpr const char* GolfCfg = "golf.cfg";
constexpr const char* MachineCfg = "machine.cfg";

struct FolderRequest {
    const char* gameFolder; // --game-folder, or null
    const char* discs;      // --discs, or null
    bool machineGiven;      // --machine: the working folder is meant
};

// An option given twice keeps its last value. One without a value stays in argv, as does
// --machine, which is only noted here.
static FolderRequest takeFolderArguments(int* argc, char** argv) {
    FolderRequest r{nullptr, nullptr, false};
    int out = 1;
    for (int i = 1; i < *argc; i++) {
        const bool hasValue = i + 1 < *argc;
        if (!std::strcmp(argv[i], "--game-folder") && hasValue) {
            r.gameFolder = argv[++i];
        } else if (!std::strcmp(argv[i], "--discs") && hasValue) {
            r.discs = argv[++i];
        } else {
            if (!std::strcmp(argv[i], "--machine")) r.machineGiven = true;
            argv[out++] = argv[i];
        }
    }
    *argc = out;
    argv[out] = nullptr;
    return r;
}

// An error while looking counts as "not there", so a directory that cannot be searched is no game
// folder.
static bool isGameFolder(const fs::path& dir) {
    std::error_code ec;
    return fs::exists(dir / GolfCfg, ec) || fs::exists(dir / MachineCfg, ec);
}

static fs::path playersFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Only an absolute XDG_DATA_HOME is used; a relative one is passed over in favour of HOME.
    if (xdg && xdg[0] == '/') return fs::path(xdg) / "tarnek";
    const char* home = std::getenv("HOME");
    // With HOME unset or empty, the folder is made under the working folder.
    return fs::path(home && *home ? home : ".") / ".local" / "share" / "tarnek";
}

// The built game folder beside the program: installed, then in the build tree.
static fs::path builtFolder(const char* given) {
    std::error_code ec;
    // A given folder is not tested here; enterGameFolder looks for its machine.cfg.
    if (given) return fs::absolute(given, ec);
    // On Linux this link names the running program's file, whatever the working folder is. A
    // program at /usr/bin/tarnek leads to /usr/share/tarnek/game, one at build/tarnek to
    // build/play/game.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    const fs::path places[] = {exe.parent_path().parent_path() / "share" / "tarnek" / "game",
                               exe.parent_path() / "play" / "game"};
    for (const fs::path& p : places)
        if (fs::exists(p / MachineCfg, ec)) return p;
    // An empty path means that nothing was found.
    return {};
}

// A file that cannot be opened gives "", the same as an empty one.
static std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The setting's name in lower case, ended by a blank or "=": "CDROM=a" gives "cdrom". A line
// starting with "#cdrom" gives "#cdrom" and so does not pass for the setting.
static std::string firstWord(const std::string& line) {
    size_t a = line.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    size_t b = line.find_first_of(" \t=", a);
    std::string w = line.substr(a, b == std::string::npos ? std::string::npos : b - a);
    for (char& c : w) c = char(std::tolower(static_cast<unsigned char>(c)));
    return w;
}

// The built machine.cfg's CD line with its disc folders made absolute; "" when it has none.
static std::string absoluteCdLine(const fs::path& built) {
    std::istringstream in(readText(built / MachineCfg));
    for (std::string line; std::getline(in, line);) {
        if (firstWord(line) != "cdrom") continue;
        // Cut off the remark first, or its words would be read as disc folders.
        line = line.substr(0, line.find('#'));
        const size_t eq = line.find('=');
        if (eq == std::string::npos) return "";
        std::istringstream discs(line.substr(eq + 1));
        std::string result = line.substr(0, eq);
        // Blanks before the "=" are dropped so that the name is followed by exactly one space.
        while (!result.empty() && (result.back() == ' ' || result.back() == '\t'))
            result.pop_back();
        result += " =";
        for (std::string d; discs >> d;) {
            std::error_code ec;
            // Relative discs are meant from the built folder, but the game runs in another one,
            // where they would not be found. With the built folder /opt/g, "discs/a" becomes
            // /opt/g/discs/a.
            fs::path p = fs::path(d).is_absolute() ? fs::path(d) : built / d;
            // canonical fails for a path that does not exist. The tidied path is used then, so the
            // disc keeps its place in the list.
            fs::path canon = fs::canonical(p, ec);
            result += " " + (ec ? p.lexically_normal() : canon).string();
        }
        return result;
    }
    return "";
}

// `text` with its first CD line replaced by `cd` (and any later one dropped).
static std::string withCdLine(const std::string& text, const std::string& cd) {
    std::istringstream in(text);
    std::string out;
    bool done = false;
    for (std::string line; std::getline(in, line);) {
        if (firstWord(line) == "cdrom") {
            // The new line takes the place of the first old one, so the rest of the file keeps its
            // order. A text without a CD line gets it at the end.
            if (!done) out += cd + "\n";
            done = true;
            continue;
        }
        out += line + "\n";
    }
    if (!done) out += cd + "\n";
    return out;
}

// A folder set up before the window had a title and an icon gets the built lines for them.
static std::string withWindowLines(const std::string& text) {
    std::istringstream in(text);
    bool title = false, icon = false;
    for (std::string line; std::getline(in, line);) {
        // Only the presence of the name matters, so a title or icon the player has changed stays.
        title = title || firstWord(line) == "title";
        icon = icon || firstWord(line) == "icon";
    }
    std::string out = text;
    // Without this, a last line lacking its newline would run into the title line.
    if (!out.empty() && out.back() != '\n') out += "\n";
    if (!title) out += "title = Orvalle\n";
    if (!icon) out += "icon = ORVALLE.BMP\n";
    return out;
}

// An unchanged text returns early and leaves the file and its time stamp alone.
static bool writeIfChanged(const fs::path& p, const std::string& text) {
    std::error_code ec;
    if (fs::exists(p, ec) && readText(p) == text) return true;
    const fs::path tmp = p.string() + ".new";
    {
        // The text goes to a neighbouring ".new" file first. The enclosing block closes the
        // stream, and so flushes it, before the rename puts the file in place.
        std::ofstream out(tmp, std::ios::binary);
        out << text;
        if (!out) return false;
    }
    fs::rename(tmp, p, ec);
    return !ec;
}

// A missing source counts as success, so a built folder need not hold every file. The copy is
// skipped only when the sizes match and the target is no older; a different size brings the built
// file back even over a newer target.
static bool copyWhenNewer(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (!fs::exists(from, ec)) return true;
    if (fs::exists(to, ec) && fs::file_size(to, ec) == fs::file_size(from, ec) &&
        fs::last_write_time(to, ec) >= fs::last_write_time(from, ec))
        return true;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    return !ec;
}

// The builder's files, golf.cfg once, machine.cfg once and then only its CD line.
static int setUpFolder(const fs::path& data, const fs::path& built) {
    std::error_code ec;
    // Must be asked before the copying below, which creates the very files that mark a game
    // folder.
    const bool fresh = !isGameFolder(data);
    fs::create_directories(data / "golf" / "program", ec); // where the screen grab goes
    fs::create_directories(data / "screenshots", ec);
    bool ok = !ec;
    // The copy comes before `&& ok`, so one failed file does not keep the others from being tried.
    for (const char* f : BuiltFiles) ok = copyWhenNewer(built / f, data / f) && ok;
    if (!fs::exists(data / GolfCfg, ec)) ok = copyWhenNewer(built / GolfCfg, data / GolfCfg) && ok;
    const std::string cd = absoluteCdLine(built);
    const bool hasMachine = fs::exists(data / MachineCfg, ec);
    // The player's own machine.cfg is the base when there is one, which keeps their other
    // settings; the built one serves only the first time.
    const std::string machine = readText(hasMachine ? data / MachineCfg : built / MachineCfg);
    if (!cd.empty())
        ok = writeIfChanged(data / MachineCfg, withWindowLines(withCdLine(machine, cd))) && ok;
    if (!ok) {
        std::fprintf(stderr, "tarnek: cannot set up the game folder %s\n", data.c_str());
        return FOLDER_CANNOT_WRITE;
    }
    if (fresh) std::fprintf(stderr, "tarnek: set up the game folder %s\n", data.c_str());
    return FOLDER_OK;
}

int enterGameFolder(int* argc, char** argv) {
    const FolderRequest r = takeFolderArguments(argc, argv);
    std::error_code ec;
    // Without a folder option, a working folder that qualifies is used as it stands: nothing is
    // copied and the directory does not change.
    if (!r.gameFolder && !r.discs && (r.machineGiven || isGameFolder(fs::current_path(ec))))
        return FOLDER_OK;
    // With --discs alone, the player's own folder is the one set up.
    const fs::path data = r.gameFolder ? fs::absolute(r.gameFolder, ec) : playersFolder();
    const fs::path built = builtFolder(r.discs);
    if (built.empty() || !fs::exists(built / MachineCfg, ec)) {
        // Missing built files matter only for a folder that is not set up yet; an existing game
        // folder is entered without an update.
        if (!isGameFolder(data)) {
            std::fprintf(stderr,
                         "tarnek: no game folder at %s and no built discs to set one up from "
                         "(looked beside the program; give --discs DIR)\n",
                         data.c_str());
            return FOLDER_NO_DISCS;
        }
    } else if (int rc = setUpFolder(data, built)) {
        return rc;
    }
    // From here on relative paths start at the game folder, which is why a given folder was made
    // absolute earlier.
    if (chdir(data.c_str()) != 0) {
        std::fprintf(stderr, "tarnek: cannot enter the game folder %s\n", data.c_str());
        return FOLDER_CANNOT_WRITE;
    }
    return FOLDER_OK;
}
