// Rewriting a text file through the line store: 15 slots, each one read of at most 59
// characters with its line end.
#pragma once

#include <cstddef>

struct DosFile;

constexpr int LineSlots = 15;
constexpr int LineSlotSize = 60;

struct LineStore {
    char slot[LineSlots][LineSlotSize];
    bool continues[LineSlots]; // the read goes on the line of the read before it
    int count;
};

enum RewriteKind { REWRITE_CFG, REWRITE_BAT };

// What the rewriting has seen so far (a file longer than the store goes through it in turns).
struct RewriteState {
    int lines = 0;         // lines begun
    bool gravis = false;   // GOLF.CFG: the "gravis" line is written
    bool dropping = false; // the current line is left out
    bool gameLine = false; // GOLF.BAT: the current line starts the game
    bool lastEnded = true; // the last read ended its line
};

// Fills the store with the next reads of the file; returns how many (0 at the end).
int fill_line_store(DosFile* in, LineStore& store, RewriteState& st);

// Writes the store's reads to `out` by the rules of GOLF.CFG or GOLF.BAT. false: a write failed.
bool write_line_store(DosFile* out, const LineStore& store, RewriteKind kind, RewriteState& st);
// After the last read: the driver line after a game line that had no line end.
bool finish_rewrite(DosFile* out, RewriteKind kind, RewriteState& st);

// Rewrites file `path` by the rules, through a temporary file in the same folder renamed
// over it. Returns 0, 1 when it cannot be opened, 2 when the new file cannot be made.
int rewrite_text_file(const char* path, const char* tempPath, RewriteKind kind);
