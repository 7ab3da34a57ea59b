// Writing a file so that nothing is lost: the new content goes to a temporary file in the
// same folder, is flushed, and is renamed over the old file. Until the rename the old file
// is untouched; a failed write removes the temporary file.
#pragma once

#include <cstddef>

struct DosFile;

struct ReplaceFile {
    DosFile* file;
    char target[64];
    char temp[64];
    bool failed; // a write came up short
    int error;   // errno of the first failure (ENOSPC for a short write)
};

// Creates the temporary file for `target`. -1 when it cannot be created.
int beginReplace(ReplaceFile& out, const char* target);
// Appends; false (and `failed`) when fewer bytes were written.
bool replaceWrite(ReplaceFile& out, const void* data, size_t size);
// Flushes, closes and renames over the target. -1 (temporary removed) on any failure.
int commitReplace(ReplaceFile& out);
// The two halves of commitReplace, for files that belong together: first every file
// flushed and closed, then the renames. -1 on failure (the temporary then stays until
// abandonReplace).
int finishReplace(ReplaceFile& out);
int renameReplace(ReplaceFile& out);
// Closes and removes the temporary file; the target stays as it was.
void abandonReplace(ReplaceFile& out);

// A file the game could not save: the first failure of the run is told on standard error
// with its reason and kept for the screen (SaveTrouble.screenText until a screen shows it);
// play goes on without that save. Returns -1 for the caller to pass on.
struct SaveTroubleRec {
    bool told;
    bool screenPending;
    char screenText[48];
};
extern SaveTroubleRec SaveTrouble;
int reportSaveFailure(const char* file, int error);
void resetSaveTrouble();

// Faults for tests: a disc that takes only so many more bytes, a folder that refuses new
// files, a rename that fails.
struct FileFaultsRec {
    long writeBudget; // -1 = no limit
    bool failCreate;
    bool failReplace;
};
extern FileFaultsRec FileFaults;
void resetFileFaults();
