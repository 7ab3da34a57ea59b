// DOS files on drives mapped to host folders (machine.cfg "drive X = FOLDER").
// Paths take "\" (and "/"), names match without regard to case, names longer than 8.3 are
// cut as DOS cuts them, a host name that is no 8.3 name is seen under an alias of its own
// ("PLAYER~1.DAT"), and a path never leaves its drive's folder ("..": not found). Each
// folder is listed once until it changes.
#pragma once

#include <cstddef>
#include <cstdint>

struct DosFile;

// fopen modes: "r", "w", "a", with "+" and "b"; without "b" the file is in text mode
// (CR LF <-> LF, Ctrl-Z ends a text file on reading).
DosFile* dosOpen(const char* path, const char* mode);
size_t dosRead(void* buffer, size_t size, size_t count, DosFile* file);
size_t dosWrite(const void* buffer, size_t size, size_t count, DosFile* file);
char* dosGets(char* buffer, int size, DosFile* file);
int dosPuts(const char* text, DosFile* file);
int dosGetc(DosFile* file);
int dosSeek(DosFile* file, long offset, int whence);
long dosTell(DosFile* file);
int dosEof(DosFile* file);
int dosFlush(DosFile* file); // also to the disc (fsync)
int dosClose(DosFile* file);
int dosCloseAll(); // every stream the program opened

int dosRemove(const char* path);
int dosRename(const char* from, const char* to);  // fails if `to` exists, as DOS does
int dosReplace(const char* from, const char* to); // renames over `to` in one step
int dosMkdir(const char* path);
long dosFileSize(const char* path); // -1 when missing

// Find-first/next: attribute 08h finds the drive's volume label.
enum DosAttrib : uint8_t {
    DOS_READONLY = 0x01,
    DOS_HIDDEN = 0x02,
    DOS_SYSTEM = 0x04,
    DOS_VOLUME = 0x08,
    DOS_DIRECTORY = 0x10,
    DOS_ARCHIVE = 0x20
};
struct DosFind {
    char name[13];
    uint8_t attrib;
    uint32_t size;
    // internal
    char pattern[13];
    char folder[512];
    int index;
    uint8_t wanted;
};
int dosFindFirst(const char* pattern, uint8_t attrib, DosFind* find); // 0 found
int dosFindNext(DosFind* find);

// Current drive (0 = A:) and directory ("\GOLF"), as DOS keeps them.
int dosGetDrive();
int dosSetDrive(int drive);
int dosGetCwd(char* buffer, int size); // "C:\GOLF"
int dosChdir(const char* path);
bool dosDriveMapped(int drive);
// Maps drive (0 = A:) to a host folder ("" unmaps it).
void dosMapDrive(int drive, const char* hostFolder);
// A CD drive: its disc can be out (door open); files on it then fail after the critical-error
// handler (INT 24h) has been asked.
void dosSetDriveReady(int drive, bool ready);
const char* dosVolumeLabel(int drive);
void dosSetVolumeLabel(int drive, const char* label);

// The host path a DOS path resolves to (an existing entry matched without case, or the
// name a new file gets). Returns false when the path is refused or its drive is not mapped.
bool dosHostPath(const char* path, char* out, size_t outSize);
// The DOS drive and path that a host folder lies at, if a drive maps above it.
bool dosPathForHost(const char* hostPath, char* out, size_t outSize);
