// The update installer: checks the game folder, copies the new files, sets up the Gravis
// Ultrasound if asked, shows UPDATE.TXT.
#pragma once

#include "update/texts.h"

#include <cstddef>

constexpr int PathFieldWidth = 60;   // characters shown
constexpr int PathFieldLength = 250; // characters the field holds (it scrolls)

struct InstallerState {
    char source_dir[260]; // the program's own path (DOS)
    // The game folder as typed, upper case, ending in a separator.
    char dest_dir[PathFieldLength + 2];
    // The path field's first text; empty: the BRISOL folder of C:.
    char default_dir[PathFieldLength + 1];
    char source_file[300];
    char dest_file[300];
};
extern InstallerState Installer;

constexpr size_t CopyBufferSize = 30000;

struct UpdateFile {
    const char* name;
    UpdateTextId message;
};
extern const UpdateFile UpdateFiles[6];

// The whole run (the game folder asked for, the files copied, Gravis support, the readme,
// the closing message) for a program at DOS path `programPath`; ends the
// process (exit code 0, or 255 through patch_error).
[[noreturn]] void run_update(const char* programPath);

void get_golf_path();
void copy_updated_files();
void copy_file(const char* source, const char* destination);
void install_GUS_support();
void read_updated_readme();
void change_CD();
[[noreturn]] void patch_error(const char* message);

// Drive and directory of a DOS path ("C:" and "\GOLF\"), as _splitpath gives them.
void split_drive_dir(const char* path, char* drive, char* dir);
// drive + dir of `base` + name.
void path_in_dir(const char* base, const char* name, char* out, size_t size);
