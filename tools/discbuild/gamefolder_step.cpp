// The game folder (program, golf.cfg, machine.cfg, GOLF.BAT) and the update disc.
#include "tools/discbuild/gamefolder_step.h"

#include "tools/discbuild/gamefolder_icon.h"
#include "tools/discbuild/steps.h"
#include "update/readme.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

// Binary mode keeps the line ends as the texts have them: \r\n for the DOS files, \n for
// machine.cfg. An existing file is replaced.
static bool writeText(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
    return bool(out);
}

// Overwriting lets the step run again on a finished folder. Errors come back as false instead of
// an exception.
static bool copyFile(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    return !ec;
}

static const char* GolfCfg = "mode 256\r\npage 1\r\nread 40960\r\nwrite 40960\r\ndrive D:\r\n"
                             "sound\r\nflyby\r\nend\r\n";
static const char* GolfBat = "@ECHO OFF\r\nTARNEK %1\r\n";
// The icon line must name the same file as WindowIconFile, under which writeGameFolder stores the
// picture.
static const char* MachineCfg =
    "# The machine the game runs on.\n"
    "drive C = .                              # the game folder\n"
    "cdrom D = ../discs/disc1 ../discs/disc2  # the changer, disc 1 in the drive\n"
    "changer = auto  # turns to the next disc when the game waits for one (manual: F11 only)\n"
    "audio = sdl     # sdl, off, or wav FILE\n"
    "volume = 100    # effects and music, 0..100 (two values: each its own)\n"
    "aspect = 4:3    # 640 x 400 as the monitors of its time showed it (square: aspect = 1:1)\n"
    "scaling = fit   # integer, fit (the largest in proportion) or stretch\n"
    "title = Orvalle\n"
    "icon = ORVALLE.BMP\n"
    "current = C:\\\n";

static const char* UltramidIni = "[ULTRAMID]\r\nPATCHES=C:\\ULTRASND\\MIDI\r\n";
static const char* UltramidExe =
    "This stand-in marks the place of the card maker's MIDI support program.\r\n";

// Fills the game folder first, because the update disc is then copied from it. Returns 1 when the
// game program or a text file cannot be written; the last three copies only warn and still give 0.
int writeGameFolder(const BuildContext& ctx, const std::string& programDir) {
    fs::path game = ctx.gameFolder(), disc = ctx.updateDisc(), bin = programDir;
    std::error_code ec;
    // Making the innermost folder also makes those above it, which the copies below need; folders
    // that exist are kept.
    fs::create_directories(game / "golf" / "program", ec); // where the screen grab goes
    fs::create_directories(disc / EnglishReadmeFolder, ec);
    if (!copyFile(bin / "tarnek", game / "TARNEK.EXE")) {
        std::fprintf(stderr, "discbuild: no game program at %s (build tarnek first)\n",
                     (bin / "tarnek").c_str());
        return 1;
    }
    if (!writeText(game / "golf.cfg", GolfCfg) || !writeText(game / "GOLF.BAT", GolfBat) ||
        !writeText(game / "machine.cfg", MachineCfg) || !writeWindowIcon(game / WindowIconFile)) {
        std::fprintf(stderr, "discbuild: cannot write the game folder %s\n", game.c_str());
        return 1;
    }
    // The update disc: the installer and the six files it installs, the readme in both
    // editions (the English one below its folder).
    bool ok = copyFile(game / "TARNEK.EXE", disc / "TARNEK.EXE") &&
              writeText(disc / ReadmeName, UpdateReadme[QWIL_GERMAN]) &&
              writeText(disc / EnglishReadmeFolder / ReadmeName, UpdateReadme[QWIL_ENGLISH]) &&
              writeText(disc / "ULTRAMID.EXE", UltramidExe) &&
              writeText(disc / "ULTRAMID.INI", UltramidIni);
    // The && chain stops at the first failure, so the files after it are not written in that run.
    if (!ok) {
        std::fprintf(stderr, "discbuild: cannot write the update disc %s\n", disc.c_str());
        return 1;
    }
    // TARNEK.DAT and gus0.bin are not made here: they must already lie in the game folder, or the
    // disc goes without them.
    if (!copyFile(game / "TARNEK.DAT", disc / "TARNEK.DAT"))
        std::fprintf(stderr, "discbuild: warning: no TARNEK.DAT in the game folder\n");
    if (!copyFile(game / "gus0.bin", disc / "GUS0.BIN"))
        std::fprintf(stderr, "discbuild: warning: no gus0.bin in the game folder\n");
    if (!copyFile(bin / "update", disc / "UPDATE.EXE"))
        std::fprintf(stderr, "discbuild: warning: no installer program at %s\n",
                     (bin / "update").c_str());
    return 0;
}

// The game and installer are expected beside the running program: /proc/self/exe, Linux's link to
// it, gives their folder. If the link cannot be read, the current folder is used.
int buildGameFolder(const BuildContext& ctx) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return writeGameFolder(ctx, ec ? std::string(".") : self.parent_path().string());
}
