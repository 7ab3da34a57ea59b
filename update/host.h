// Where the installer meets the host: its own folder, the drives, the game folder as typed.
#pragma once

#include <cstddef>

// Sets up the drives after the machine has started: C: is the host's root unless the
// machine.cfg beside the installer maps C:, and the current directory is the shell's.
void host_map_drives(bool configMapsC);

// The DOS path of the running program (from the host path of its file); false when no drive
// reaches it even after mapping one.
bool host_program_path(const char* hostExe, char* out, size_t size);

// The player's game folder ($XDG_DATA_HOME/tarnek, else ~/.local/share/tarnek) as a DOS path
// ending in a separator; false when it does not exist or no drive reaches it.
bool host_default_game_folder(char* out, size_t size);

// The game folder as typed turned into dest_dir: upper case, ending in a separator.
void host_game_folder(const char* typed, char* out, size_t size);

// Prints the host folder to change to (a program cannot change its shell's folder).
void host_report_game_folder(const char* destDir);

// Gives the file at DOS path `to` the permission bits of the one at `from` (a program stays
// executable); false when either is not on a host folder.
bool host_copy_mode(const char* from, const char* to);

// True when machine.cfg at `path` has a "drive C" line.
bool host_config_maps_c(const char* path);
