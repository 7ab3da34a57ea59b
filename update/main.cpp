// update: the update installer.
#include "pc/machine.h"
#include "pc/terminal/terminal_backend.h"
#include "pc/textscreen.h"
#include "update/host.h"
#include "update/installer.h"
#include "update/texts.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

// The smallest terminal the installer's screens fit.
constexpr int MinColumns = 80, MinRows = 24;

// Prepares the machine, the drives and the installer's own DOS path, then hands over to
// run_update, which ends the process. The order matters: the terminal checks need the started
// machine, and the path conversions need the mapped drives.
int main(int argc, char** argv) {
    char exe[PATH_MAX];
    // readlink writes no final zero, so one byte is kept free for the one added below.
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) {
        std::fprintf(stderr, "update: cannot find its own folder\n");
        return 255;
    }
    exe[n] = 0;
    std::string folder = std::string(exe).substr(0, std::string(exe).find_last_of('/'));

    // The machine is set up by the machine.cfg beside the installer, not the working folder's.
    bool given = false, headless = false;
    std::string beside = folder + "/machine.cfg";
    for (int i = 1; i < argc; i++) {
        // The option is only noted here and still reaches pcStart through args. If it is given
        // twice, the last one decides which file is checked for a C: mapping.
        if (std::strcmp(argv[i], "--machine") == 0 && i + 1 < argc) {
            given = true;
            beside = argv[i + 1];
        }
        headless |= std::strcmp(argv[i], "--headless") == 0;
    }
    bool hasBeside = access(beside.c_str(), R_OK) == 0;
    std::vector<char*> args(argv, argv + argc);
    static char machineOption[] = "--machine";
    static char noConfig[] = "/dev/null";
    if (!given) {
        args.push_back(machineOption);
        // Without a file beside the program, /dev/null stands in as an empty configuration.
        args.push_back(hasBeside ? beside.data() : noConfig);
    }
    // The closing null follows the argv convention and is not counted.
    args.push_back(nullptr);
    int count = int(args.size()) - 1;
    if (int rc = pcStart(count, args.data(), pcTerminalBackend())) {
        std::fprintf(stderr, "update: machine set-up failed (%d)\n", rc);
        return 255;
    }
    if (pcIsHeadless() && !headless) {
        std::fprintf(stderr, "update: needs a terminal\n");
        pcExit(255);
    }
    PcTextView screen = pcTextView();
    if (!headless && (screen.columns < MinColumns || screen.rows < MinRows)) {
        std::fprintf(stderr,
                     "update: the terminal is %d x %d; it needs at least %d x %d. Enlarge it "
                     "and start update again.\n",
                     screen.columns, screen.rows, MinColumns, MinRows);
        pcExit(255);
    }
    host_map_drives(hasBeside && host_config_maps_c(beside.c_str()));
    host_default_game_folder(Installer.default_dir, sizeof Installer.default_dir);
    // A path longer than source_dir takes would be cut: a drive of its own reaches it then.
    char program[sizeof Installer.source_dir];
    if (!host_program_path(exe, program, sizeof program)) {
        std::fprintf(stderr, "update: no drive reaches %s\n", folder.c_str());
        pcExit(255);
    }
    chooseUpdateEdition();
    run_update(program);
}
