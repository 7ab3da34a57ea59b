// DOS files over host folders.
#include "pc/dosfile.h"

#include "pc/backend.h"

#include "pc/clock.h"
#include "pc/internal.h"
#include "pc/regs.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

struct DosDrive {
    std::string host; // "" = not mapped
    std::string cwd;  // "" = root, else "\A\B" (upper case)
    std::string label;
    // While false, dosOpen and dosFindFirst go to the critical-error handler before they give up.
    bool ready = true;
};
static DosDrive Drives[26];
// Drives count from 0 for A, so 2 is C.
static int CurrentDrive = 2;

struct DosFile {
    FILE* fp;
    bool text;
    // Set by the host file's end or, in text mode, by a 1Ah byte; it stays set until dosSeek, even
    // if host bytes follow.
    bool eof;
    int unget; // pending character for text mode, -1 none
    // Opened in a mode that can write; dosClose then reports the change to the file hooks.
    bool writes;
};
static const PcFileHooks* FileHooks = nullptr;

void pcSetFileHooks(const PcFileHooks* hooks) {
    FileHooks = hooks;
}
void pcBeforeHostRead(const char* hostPath) {
    if (FileHooks) FileHooks->beforeRead(hostPath);
}
static void filesChanged() {
    if (FileHooks) FileHooks->changed();
}
constexpr int MaxOpenFiles = 40;
static DosFile* OpenFiles[MaxOpenFiles];
static void resetDirCache();

// Closes the files first, then forgets drives and cached folders. Any DosFile pointer still held
// by a caller is dead afterwards.
void pcResetFiles() {
    dosCloseAll();
    for (auto& d : Drives) d = DosDrive{};
    CurrentDrive = 2;
    resetDirCache();
}

// A null or empty folder unmaps the drive. The current directory returns to the root, since the
// old one need not exist in the new folder, and the cached folders go because they may belong to
// the old mapping. Label and ready state stay as they were.
void dosMapDrive(int drive, const char* hostFolder) {
    if (drive < 0 || drive >= 26) return;
    Drives[drive].host = hostFolder ? hostFolder : "";
    // Paths are built as folder + "/" + name, so trailing slashes go; a lone "/" is kept, as an
    // empty string would mean unmapped.
    while (Drives[drive].host.size() > 1 && Drives[drive].host.back() == '/')
        Drives[drive].host.pop_back();
    Drives[drive].cwd.clear();
    resetDirCache();
}

bool pcMapDriveFromConfig(char letter, const std::string& hostFolder) {
    int d = std::toupper(uint8_t(letter)) - 'A';
    if (d < 0 || d >= 26) return false;
    dosMapDrive(d, hostFolder.c_str());
    return true;
}

// The drive's folder as a prefix for "/name" (the host root is "").
static std::string driveRoot(int drive) {
    return Drives[drive].host == "/" ? "" : Drives[drive].host;
}

bool dosDriveMapped(int drive) {
    return drive >= 0 && drive < 26 && !Drives[drive].host.empty();
}
void dosSetDriveReady(int drive, bool ready) {
    if (drive >= 0 && drive < 26) Drives[drive].ready = ready;
}
void dosSetVolumeLabel(int drive, const char* label) {
    if (drive >= 0 && drive < 26) Drives[drive].label = label ? label : "";
}
const char* dosVolumeLabel(int drive) {
    if (drive < 0 || drive >= 26) return "";
    return Drives[drive].label.c_str();
}

// One path component as DOS keeps it: trailing blanks gone, name cut to 8, extension to 3.
static std::string dosName(const std::string& part) {
    // Only the text between the first and second dot counts as the extension:
    // "longfilename.text.bak" gives "longfile.tex". Case is kept; callers that compare names apply
    // upper themselves.
    std::string s = part;
    while (!s.empty() && s.back() == ' ') s.pop_back();
    // Splitting these at the dot would leave nothing of them.
    if (s == "." || s == "..") return s;
    size_t dot = s.find('.');
    std::string base = dot == std::string::npos ? s : s.substr(0, dot);
    std::string ext = dot == std::string::npos ? "" : s.substr(dot + 1);
    size_t dot2 = ext.find('.');
    if (dot2 != std::string::npos) ext = ext.substr(0, dot2);
    if (base.size() > 8) base.resize(8);
    if (ext.size() > 3) ext.resize(3);
    return ext.empty() ? base : base + "." + ext;
}

static std::string upper(std::string s) {
    // The cast keeps bytes from 80h up non-negative, which toupper requires.
    for (auto& c : s) c = char(std::toupper(uint8_t(c)));
    return s;
}

// Splits a DOS path into drive and the components below the drive's root.
static bool splitPath(const char* path, int* drive, std::vector<std::string>* parts) {
    // The components come out as written, neither cut nor changed in case. A path without a
    // leading separator starts from the current directory of its own drive: with "\GAMES" current,
    // "..\SAVE\X.DAT" gives SAVE and X.DAT.
    if (!path) return false;
    std::string p = path;
    *drive = CurrentDrive;
    if (p.size() >= 2 && p[1] == ':' && std::isalpha(uint8_t(p[0]))) {
        *drive = std::toupper(uint8_t(p[0])) - 'A';
        p = p.substr(2);
    }
    if (*drive < 0 || *drive >= 26) return false;
    std::vector<std::string> out;
    bool absolute = !p.empty() && (p[0] == '\\' || p[0] == '/');
    if (!absolute) {
        const std::string& cwd = Drives[*drive].cwd;
        size_t i = 0;
        // cwd is empty or starts with a backslash, so each component begins one past the separator
        // at i.
        while (i < cwd.size()) {
            size_t j = cwd.find('\\', i + 1);
            std::string comp =
                cwd.substr(i + 1, j == std::string::npos ? std::string::npos : j - i - 1);
            if (!comp.empty()) out.push_back(comp);
            if (j == std::string::npos) break;
            i = j;
        }
    }
    size_t i = 0;
    // Running up to and including the size lets a trailing separator or an empty path yield one
    // empty component, which is skipped; i then passes the end and the loop stops.
    while (i <= p.size()) {
        size_t j = p.find_first_of("\\/", i);
        if (j == std::string::npos) j = p.size();
        std::string comp = p.substr(i, j - i);
        while (!comp.empty() && comp.back() == ' ') comp.pop_back();
        i = j + 1;
        if (comp.empty() || comp == ".") continue;
        if (comp == "..") {
            if (out.empty()) return false; // would leave the drive's folder
            out.pop_back();
            continue;
        }
        out.push_back(comp);
    }
    *parts = out;
    return true;
}

// A host folder's entries with their DOS names, listed once and kept until the folder
// changes (the program's own writes drop it; a changed modification time lists it again).
// An entry whose name is a valid 8.3 name keeps it; any other gets an alias of its own,
// "PLAYER~1.DAT", that no other entry of the folder has.
struct DirEntry {
    std::string host;
    std::string hostUpper;
    std::string dos;
};
struct DirListing {
    std::string folder;
    timespec modified;
    std::vector<DirEntry> entries; // by host name
};
constexpr size_t DirCacheSize = 64;
// The host folder a DOS folder path (drive and components as written) was found at, kept
// until the program renames, removes or makes a folder or maps a drive: a file is then looked
// up in its folder alone. A folder gone from the host is walked to again.
struct FolderFound {
    int drive;
    std::string dos;
    std::string host;
};
struct DirCacheRec {
    std::vector<DirListing> listings;
    std::vector<FolderFound> folders;
    int listed = 0; // folders read from the host since the reset
};
static DirCacheRec DirCache;

static void resetDirCache() {
    DirCache = DirCacheRec{};
}

int pcFolderListings() {
    return DirCache.listed;
}

// A path directly below the host root gives "", the same form driveRoot uses for it, so it matches
// the folder field of a listing.
static std::string parentOf(const std::string& hostPath) {
    size_t slash = hostPath.find_last_of('/');
    return slash == std::string::npos ? std::string() : hostPath.substr(0, slash);
}

// Forgets the listing of the folder that holds `hostPath`.
static void folderChanged(const std::string& hostPath) {
    const std::string folder = parentOf(hostPath);
    auto& l = DirCache.listings;
    l.erase(
        std::remove_if(l.begin(), l.end(), [&](const DirListing& d) { return d.folder == folder; }),
        l.end());
}

// Expects a name already in upper case. It is valid when cutting to 8.3 changes nothing; a leading
// dot or a blank rules it out beforehand.
static bool isDosName(const std::string& upperName) {
    if (upperName.empty() || upperName[0] == '.' || upperName.find(' ') != std::string::npos)
        return false;
    return upper(dosName(upperName)) == upperName;
}

static std::string aliasBase(const std::string& cutBase) {
    std::string b;
    for (char c : cutBase) {
        if (c == ' ' || c == '.') continue;
        // These characters may stand in host names but not in DOS names, so an alias shows an
        // underscore instead.
        b += std::strchr("+,;=[]", c) ? '_' : c;
    }
    return b.empty() ? "_" : b;
}

// Valid 8.3 names are claimed in a first pass, so that no alias made in the second can take one of
// them. The entries arrive sorted by host name, which gives the same aliases each time the same
// set of names is listed.
static void giveAliases(std::vector<DirEntry>& entries) {
    std::vector<std::string> taken;
    for (DirEntry& e : entries)
        if (isDosName(e.hostUpper)) {
            e.dos = e.hostUpper;
            taken.push_back(e.dos);
        }
    for (DirEntry& e : entries) {
        if (!e.dos.empty()) continue;
        const std::string cut = upper(dosName(e.host));
        // The search starts at 1 so that a leading dot does not count as the start of an
        // extension: ".config" is cut to ".CON", has no extension here and becomes "CON~1".
        const size_t dot = cut.find('.', 1);
        const std::string base = aliasBase(cut.substr(0, dot));
        const std::string ext = dot == std::string::npos ? "" : cut.substr(dot);
        for (int n = 1;; n++) {
            const std::string tail = "~" + std::to_string(n);
            // The base gives way to the number so the two fit in 8 characters: "PLAYERSTATS.DATA"
            // is cut to base "PLAYERST" and ".DAT", giving "PLAYER~1.DAT", and with n at 10
            // "PLAYE~10.DAT".
            std::string alias = base.substr(0, 8 - tail.size()) + tail + ext;
            if (std::find(taken.begin(), taken.end(), alias) != taken.end()) continue;
            e.dos = alias;
            taken.push_back(alias);
            break;
        }
    }
}

static bool sameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// The folder's listing, or null when it cannot be read.
static const DirListing* listFolder(const std::string& folder) {
    // The host root is held as "", which the system calls would not accept as a path.
    const char* name = folder.empty() ? "/" : folder.c_str();
    struct stat st;
    if (stat(name, &st) != 0) return nullptr;
    for (const DirListing& d : DirCache.listings)
        if (d.folder == folder && sameTime(d.modified, st.st_mtim)) return &d;
    // parentOf strips the last component, so the added slash makes this drop the outdated listing
    // of the folder itself, not that of its parent.
    folderChanged(folder + "/");
    DIR* dir = opendir(name);
    if (!dir) return nullptr;
    DirCache.listed++;
    // Stamped with the time read before the folder was opened: if the folder changes during the
    // reading, its later time differs and the next call lists it again.
    DirListing listing{folder, st.st_mtim, {}};
    while (dirent* e = readdir(dir)) {
        std::string n = e->d_name;
        if (n == "." || n == "..") continue;
        listing.entries.push_back({n, upper(n), {}});
    }
    closedir(dir);
    std::sort(listing.entries.begin(), listing.entries.end(),
              [](const DirEntry& a, const DirEntry& b) { return a.host < b.host; });
    giveAliases(listing.entries);
    // A full cache is emptied as a whole; the cost is only that folders are read again when next
    // needed.
    if (DirCache.listings.size() >= DirCacheSize) DirCache.listings.clear();
    DirCache.listings.push_back(std::move(listing));
    // The pointer holds only until the cache changes: another listFolder call may move or clear
    // the listings, so callers use it at once and keep copies of what they need.
    return &DirCache.listings.back();
}

// What resolve learnt of the file it found: its status when a stat answered for it, or that
// its folder's listing has no such entry.
enum HostKnown { HOST_UNKNOWN, HOST_STATTED, HOST_ABSENT };
// st has meaning only while known is HOST_STATTED.
struct HostFound {
    HostKnown known = HOST_UNKNOWN;
    struct stat st;
};

// The entry of a host folder that a path component names, without regard to case: the
// entry of that exact name (tried first, without a listing), else one whose host name is
// the component, else the entry whose DOS name (its 8.3 name or its alias) is the component,
// else the one whose DOS name is the component cut to 8.3 ("mapvrough.cmp" opens
// MAPVROUG.CMP). A long host name never answers for its cut.
// `what`, when given, learns the entry's status or that the listing lacks it.
static bool findEntry(const std::string& folder, const std::string& name, std::string* found,
                      HostFound* what = nullptr) {
    HostFound own;
    if (!what) what = &own;
    // Most lookups end here with one stat. An empty name is kept out because it would find the
    // folder itself.
    if (!name.empty() && stat((folder + "/" + name).c_str(), &what->st) == 0) {
        *found = name;
        what->known = HOST_STATTED;
        return true;
    }
    const DirListing* listing = listFolder(folder);
    // known is not set on this path, which is how fileIn tells an unreadable folder from a missing
    // entry.
    if (!listing) return false;
    what->known = HOST_ABSENT;
    const std::string full = upper(name), cut = upper(dosName(name));
    const DirEntry* best = nullptr;
    int rank = 0; // 3 the host name, 2 the DOS name, 1 the cut name's DOS name
    for (const DirEntry& e : listing->entries) {
        int r = e.hostUpper == full ? 3 : e.dos == full ? 2 : e.dos == cut ? 1 : 0;
        // A tie keeps the earlier entry, so the first by host name wins among equals.
        if (r > rank) {
            best = &e;
            rank = r;
        }
    }
    if (!best) return false;
    *found = best->host;
    // The listing carries no status for the entry, so hostStatus has to ask the host for it when
    // needed.
    what->known = HOST_UNKNOWN;
    return true;
}

// Leaves out the last component: GAMES, SAVE, X.DAT gives "\GAMES\SAVE", and a file in the drive's
// root gives "". Case is kept, so a folder spelled two ways has two records.
static std::string folderKey(const std::vector<std::string>& parts) {
    std::string key;
    for (size_t k = 0; k + 1 < parts.size(); k++) key += "\\" + parts[k];
    return key;
}

// The result points into DirCache.folders and is dead once a record is added or removed.
static const FolderFound* foundFolder(int drive, const std::string& key) {
    for (const FolderFound& f : DirCache.folders)
        if (f.drive == drive && f.dos == key) return &f;
    return nullptr;
}

static void forgetFolder(int drive, const std::string& key) {
    auto& v = DirCache.folders;
    v.erase(std::remove_if(v.begin(), v.end(),
                           [&](const FolderFound& f) { return f.drive == drive && f.dos == key; }),
            v.end());
}

// Removing, renaming or making an entry can change which host folder a DOS path leads to, for the
// paths below it too, so all records go rather than one.
static void forgetFolders() {
    DirCache.folders.clear();
}

// The host folder of all but the last component, walked from the drive's root.
static bool walkFolder(int drive, const std::vector<std::string>& parts, std::string* folder) {
    // Each step is matched by findEntry, so every component may differ in case from the host's or
    // be an alias; the first one not found ends the walk.
    std::string h = driveRoot(drive);
    for (size_t k = 0; k + 1 < parts.size(); k++) {
        std::string entry;
        if (!findEntry(h, parts[k], &entry)) return false;
        h += "/" + entry;
    }
    *folder = h;
    return true;
}

// The file `name` in a host folder: false when the folder cannot be read. A new file keeps the
// name as given, cut to 8.3.
static bool fileIn(const std::string& folder, const std::string& name, std::string* host,
                   HostFound* what) {
    std::string entry;
    if (findEntry(folder, name, &entry, what)) {
        *host = folder + "/" + entry;
        return true;
    }
    *host = folder + "/" + dosName(name);
    // A name missing from a folder that could be listed still counts as success, since the caller
    // may be about to create it.
    return what->known == HOST_ABSENT;
}

// True means the path has a place on the host, not that a file is there: `what` or a later stat
// answers that. It fails for a bad path, an unmapped drive or a missing folder on the way.
static bool resolve(const char* path, std::string* host, int* driveOut, HostFound* what = nullptr) {
    int drive;
    std::vector<std::string> parts;
    if (!splitPath(path, &drive, &parts)) return false;
    if (!dosDriveMapped(drive)) return false;
    // Set before the folder is looked up, so dosOpen can report the access to the CD drive even
    // when the lookup then fails.
    if (driveOut) *driveOut = drive;
    // The drive's root has no last component to look up; for a drive mapped to the host root the
    // result is "".
    if (parts.empty()) {
        *host = driveRoot(drive);
        return true;
    }
    HostFound own;
    if (!what) what = &own;
    const std::string key = folderKey(parts);
    // The short way: with the folder known, only the last component is looked up. When the folder
    // can no longer be read, its record is dropped and the path is walked again from the root.
    if (const FolderFound* f = foundFolder(drive, key)) {
        const std::string folder = f->host;
        if (fileIn(folder, parts.back(), host, what)) return true;
        forgetFolder(drive, key); // gone from the host
    }
    std::string folder;
    if (!walkFolder(drive, parts, &folder)) return false;
    if (DirCache.folders.size() >= DirCacheSize) forgetFolders();
    DirCache.folders.push_back({drive, key, folder});
    // The result is not needed: host is filled in either way, and what the folder holds shows when
    // the file is opened or its status asked for.
    fileIn(folder, parts.back(), host, what);
    return true;
}

// The status of a file resolve found; false when there is none.
static bool hostStatus(const std::string& host, HostFound& what) {
    // Both a listing without the entry and an earlier stat answer here without another call to the
    // host.
    if (what.known == HOST_ABSENT) return false;
    if (what.known == HOST_STATTED) return true;
    if (stat(host.c_str(), &what.st) != 0) return false;
    what.known = HOST_STATTED;
    return true;
}

bool dosHostPath(const char* path, char* out, size_t outSize) {
    std::string h;
    // A path too long for the buffer fails and is not cut. The file itself need not exist.
    if (!resolve(path, &h, nullptr) || h.size() + 1 > outSize) return false;
    std::memcpy(out, h.c_str(), h.size() + 1);
    return true;
}

bool dosPathForHost(const char* hostPath, char* out, size_t outSize) {
    char real[4096];
    // Both sides go through realpath, so links and relative parts cannot spoil the comparison of
    // prefixes; the file must exist for this to succeed. With nested mappings the first matching
    // drive letter wins.
    if (!realpath(hostPath, real)) return false;
    std::string r = real;
    for (int d = 0; d < 26; d++) {
        if (Drives[d].host.empty()) continue;
        char base[4096];
        if (!realpath(Drives[d].host.c_str(), base)) continue;
        std::string b = base;
        if (b == "/") b = "";
        // The prefix must end at a separator: a drive on "/data/cd" must not claim
        // "/data/cdrom/x".
        if (r.compare(0, b.size(), b) != 0 || (r.size() > b.size() && r[b.size()] != '/')) continue;
        std::string rest = r.substr(b.size());
        std::string dos = std::string(1, char('A' + d)) + ":";
        dos += rest.empty() ? "\\" : rest;
        std::replace(dos.begin(), dos.end(), '/', '\\');
        if (dos.size() + 1 > outSize) return false;
        std::memcpy(out, upper(dos).c_str(), dos.size() + 1);
        return true;
    }
    return false;
}

// Asks the critical-error handler about a drive that is not ready; true: try again.
static bool askCriticalError(int drive, int attempt) {
    PcVector handler = pcGetVector(0x24);
    // Attempts 0, 1 and 2 reach the handler; after three retries the drive counts as failed
    // without asking. With no handler it fails at once.
    if (!handler || attempt >= 3) return false;
    PcRegs r;
    r.ax = regWord(0x38, uint8_t(drive)); // retry, ignore and fail allowed
    r.di = 2;                             // drive not ready
    handler(r);
    // 1 in the low byte is the answer "retry"; any other ends the attempts.
    if (regLo(r.ax) != 1) return false;
    // The machine runs during this wait, so pcCdTick can close the changer's door and make the
    // drive ready for the next attempt.
    pcDelayMs(100);
    return true;
}

// Indexes Drives directly, so callers pass only a drive already checked as mapped.
static bool driveReady(int drive) {
    for (int attempt = 0;; attempt++) {
        if (Drives[drive].ready) return true;
        if (!askCriticalError(drive, attempt)) return false;
    }
}

DosFile* dosOpen(const char* path, const char* mode) {
    std::string host;
    int drive = -1;
    HostFound what;
    bool resolved = resolve(path, &host, &drive, &what);
    // Even a failed open counts as a use of the drive and restarts the automatic changer's waiting
    // time.
    if (drive >= 0) pcCdDriveRead(drive);
    if (!resolved || !driveReady(drive)) {
        errno = ENOENT;
        return nullptr;
    }
    int slot = -1;
    // The slot is found before the host file is opened, so a full table cannot leave a file open
    // that dosCloseAll does not know.
    for (int i = 0; i < MaxOpenFiles; i++)
        if (!OpenFiles[i]) {
            slot = i;
            break;
        }
    if (slot < 0) {
        errno = EMFILE;
        return nullptr;
    }
    bool text = !std::strchr(mode, 'b');
    char m[8] = {0};
    int k = 0;
    // The host file is opened in binary whatever was asked, because line ends and 1Ah are handled
    // here: "rt+" becomes "r+b", with text set.
    m[k++] = mode[0];
    if (std::strchr(mode, '+')) m[k++] = '+';
    m[k++] = 'b';
    // The host can open a folder for reading as if it were a file, so folders are refused first.
    if (hostStatus(host, what) && S_ISDIR(what.st.st_mode)) {
        errno = EACCES;
        return nullptr;
    }
    const bool writes = m[0] != 'r' || m[1] == '+';
    // A writing mode may create the file, and a listing kept from before would not show it.
    if (writes) folderChanged(host);
    if (!writes) pcBeforeHostRead(host.c_str());
    FILE* fp = std::fopen(host.c_str(), m);
    if (!fp) return nullptr;
    DosFile* f = new DosFile{fp, text, false, -1, writes};
    OpenFiles[slot] = f;
    return f;
}

int dosGetc(DosFile* f) {
    if (!f) return EOF;
    // The pending character comes before the end test, so it is delivered even when eof is set.
    if (f->unget >= 0) {
        int c = f->unget;
        f->unget = -1;
        return c;
    }
    if (f->eof) return EOF;
    int c = std::fgetc(f->fp);
    if (c == EOF) {
        f->eof = true;
        return EOF;
    }
    if (!f->text) return c;
    if (c == 0x1A) {
        f->eof = true;
        return EOF;
    }
    if (c == '\r') {
        // CR LF is returned as one LF. A CR followed by something else is returned as it is, and
        // the byte read ahead goes back to the host stream.
        int n = std::fgetc(f->fp);
        if (n == '\n') return '\n';
        if (n != EOF) std::ungetc(n, f->fp);
    }
    return c;
}

// Returns whole elements: with 10 bytes left and size 4 the result is 2, though the last 2 bytes
// have been consumed too. Text mode goes through dosGetc for its conversions, so the total counts
// converted characters.
size_t dosRead(void* buffer, size_t size, size_t count, DosFile* f) {
    if (!f || size == 0) return 0;
    if (!f->text) {
        size_t n = std::fread(buffer, size, count, f->fp);
        if (n < count) f->eof = true;
        return n;
    }
    uint8_t* out = static_cast<uint8_t*>(buffer);
    size_t total = size * count, got = 0;
    while (got < total) {
        int c = dosGetc(f);
        if (c == EOF) break;
        out[got++] = uint8_t(c);
    }
    return got / size;
}

// Text mode writes LF as CR LF but counts only the caller's bytes: "a\nb" with size 1 returns 3
// while 4 bytes reach the file. After an error the result is the number of elements completed
// before it.
size_t dosWrite(const void* buffer, size_t size, size_t count, DosFile* f) {
    if (!f || size == 0) return 0;
    if (!f->text) return std::fwrite(buffer, size, count, f->fp);
    const uint8_t* in = static_cast<const uint8_t*>(buffer);
    size_t total = size * count;
    for (size_t i = 0; i < total; i++) {
        if (in[i] == '\n' && std::fputc('\r', f->fp) == EOF) return i / size;
        if (std::fputc(in[i], f->fp) == EOF) return i / size;
    }
    return count;
}

// Takes at most size - 1 characters to leave room for the zero and keeps the newline. A last line
// without a newline is still returned; null comes once nothing could be read.
char* dosGets(char* buffer, int size, DosFile* f) {
    if (!f || size <= 0) return nullptr;
    int n = 0;
    while (n < size - 1) {
        int c = dosGetc(f);
        if (c == EOF) break;
        buffer[n++] = char(c);
        if (c == '\n') break;
    }
    buffer[n] = 0;
    return n ? buffer : nullptr;
}

int dosPuts(const char* text, DosFile* f) {
    size_t len = std::strlen(text);
    return dosWrite(text, 1, len, f) == len ? 0 : EOF;
}

int dosSeek(DosFile* f, long offset, int whence) {
    if (!f) return -1;
    // Clearing both lets reading go on after an end, including one caused by 1Ah. Offsets here and
    // in dosTell count host bytes, with the CR that text mode hides.
    f->eof = false;
    f->unget = -1;
    return std::fseek(f->fp, offset, whence);
}

long dosTell(DosFile* f) {
    return f ? std::ftell(f->fp) : -1;
}
// True only after a read has run into the end, not when the position has merely arrived there.
int dosEof(DosFile* f) {
    return f && f->eof && f->unget < 0;
}

// fflush hands the C library's buffer to the system and fsync has the system write it to the
// device; data is durable only after both.
int dosFlush(DosFile* f) {
    if (!f) return EOF;
    if (std::fflush(f->fp) != 0) return EOF;
    return fsync(fileno(f->fp)) == 0 ? 0 : EOF;
}

int dosClose(DosFile* f) {
    if (!f) return EOF;
    // The slot is freed before the file is deleted, so dosCloseAll cannot close it a second time.
    for (auto& slot : OpenFiles)
        if (slot == f) slot = nullptr;
    int rc = std::fclose(f->fp);
    // Reported after fclose, when the buffered data has reached the host file.
    if (f->writes) filesChanged();
    delete f;
    return rc;
}

int dosCloseAll() {
    int n = 0;
    for (auto& slot : OpenFiles)
        if (slot) {
            std::fclose(slot->fp);
            delete slot;
            slot = nullptr;
            n++;
        }
    return n;
}

int dosRemove(const char* path) {
    std::string h;
    if (!resolve(path, &h, nullptr)) return -1;
    // The caches are dropped whether or not the removal succeeds; at worst a folder is read once
    // more.
    folderChanged(h);
    forgetFolders();
    int rc = std::remove(h.c_str());
    filesChanged();
    return rc;
}

int dosRename(const char* from, const char* to) {
    std::string a, b;
    if (!resolve(from, &a, nullptr) || !resolve(to, &b, nullptr)) return -1;
    struct stat st;
    // The host's rename would replace an existing target, so it is refused here. As resolve
    // ignores case, "save.dat" on the host also blocks a rename to "SAVE.DAT".
    if (stat(b.c_str(), &st) == 0) return -1;
    folderChanged(a);
    folderChanged(b);
    forgetFolders();
    int rc = std::rename(a.c_str(), b.c_str());
    filesChanged();
    return rc;
}

// Unlike dosRename this overwrites an existing target. The host's rename does it in one step, so
// the name leads to either the old file or the new one, never to a partial one.
int dosReplace(const char* from, const char* to) {
    std::string a, b;
    if (!resolve(from, &a, nullptr) || !resolve(to, &b, nullptr)) return -1;
    folderChanged(a);
    folderChanged(b);
    forgetFolders();
    if (std::rename(a.c_str(), b.c_str()) != 0) return -1;
    // make the new name durable
    std::string dir = b.substr(0, b.find_last_of('/'));
    // Opened only to get a descriptor for fsync. If that fails the rename still stands, so the
    // result stays 0.
    if (FILE* d = std::fopen(dir.c_str(), "r")) {
        fsync(fileno(d));
        std::fclose(d);
    }
    return 0;
}

int dosMkdir(const char* path) {
    std::string h;
    if (!resolve(path, &h, nullptr)) return -1;
    folderChanged(h);
    // A folder by this name may now match a path better than the one recorded for it.
    forgetFolders();
    return mkdir(h.c_str(), 0777);
}

long dosFileSize(const char* path) {
    std::string h;
    HostFound what;
    // The order matters: hostStatus fills in what.st, which the folder test then reads. A folder
    // gives -1, like a missing file.
    if (!resolve(path, &h, nullptr, &what) || !hostStatus(h, what) || S_ISDIR(what.st.st_mode))
        return -1;
    return long(what.st.st_size);
}

static bool wildMatch(const char* p, const char* s) {
    if (!*p) return !*s;
    // A star either matches nothing more or takes one character and is tried again. It may stand
    // anywhere in the pattern, and the recursion tries each split.
    if (*p == '*') return wildMatch(p + 1, s) || (*s && wildMatch(p, s + 1));
    if (*s && (*p == '?' || *p == *s)) return wildMatch(p + 1, s + 1);
    return false;
}

// DOS matching: "*.*" is every name; a pattern without "." matches names without extension.
static bool dosMatch(const std::string& pattern, const std::string& name) {
    std::string pat = upper(pattern), n = upper(name);
    if (pat == "*.*") return true;
    if (pat.find('.') == std::string::npos)
        return n.find('.') == std::string::npos && wildMatch(pat.c_str(), n.c_str());
    // The added dot lets a name without an extension meet a pattern that has one: "README" becomes
    // "README." and matches "README.*".
    if (n.find('.') == std::string::npos) n += ".";
    return wildMatch(pat.c_str(), n.c_str());
}

// Goes on from f->index, a position in the listing by host name, and leaves it one past the entry
// returned. The search holds no host handle, so it can be abandoned at any time.
static int findFrom(DosFind* f) {
    const DirListing* listing = listFolder(f->folder);
    if (!listing) return -1;
    const std::vector<DirEntry>& entries = listing->entries;
    for (int i = f->index; i < int(entries.size()); i++) {
        const std::string& dn = entries[size_t(i)].dos;
        if (!dosMatch(f->pattern, dn)) continue;
        std::string full = std::string(f->folder) + "/" + entries[size_t(i)].host;
        struct stat st;
        // An entry that is gone, or a link that leads nowhere, is passed over and does not end the
        // search.
        if (stat(full.c_str(), &st) != 0) continue;
        bool dir = S_ISDIR(st.st_mode);
        // Plain files are returned whatever attributes were asked for; folders only on request.
        if (dir && !(f->wanted & DOS_DIRECTORY)) continue;
        std::snprintf(f->name, sizeof f->name, "%.12s", dn.c_str());
        f->attrib = dir ? DOS_DIRECTORY : DOS_ARCHIVE;
        f->size = dir ? 0 : uint32_t(st.st_size);
        f->index = i + 1;
        return 0;
    }
    return -1;
}

int dosFindFirst(const char* pattern, uint8_t attrib, DosFind* f) {
    int drive;
    std::vector<std::string> parts;
    if (!f || !splitPath(pattern, &drive, &parts) || !dosDriveMapped(drive)) return -1;
    pcCdDriveRead(drive);
    if (!driveReady(drive)) return -1;
    // The label is a result of its own, whatever the pattern says; index -1 makes dosFindNext end
    // at once.
    if (attrib & DOS_VOLUME) {
        std::string label = Drives[drive].label;
        if (label.empty()) return -1;
        std::snprintf(f->name, sizeof f->name, "%.12s", upper(label).c_str());
        f->attrib = DOS_VOLUME;
        f->size = 0;
        f->index = -1;
        return 0;
    }
    // Only the last component is a pattern. The bare root lists everything, while a path ending in
    // a folder's name finds that folder, not its contents.
    std::string pat = parts.empty() ? "*.*" : dosName(parts.back());
    if (!parts.empty()) parts.pop_back();
    std::string folder = driveRoot(drive);
    for (auto& comp : parts) {
        std::string entry;
        if (!findEntry(folder, comp, &entry)) return -1;
        folder += "/" + entry;
    }
    // A shortened path could name another folder, so one that does not fit fails.
    if (folder.size() + 1 > sizeof f->folder) return -1;
    std::snprintf(f->folder, sizeof f->folder, "%s", folder.c_str());
    std::snprintf(f->pattern, sizeof f->pattern, "%.12s", pat.c_str());
    f->wanted = attrib;
    f->index = 0;
    return findFrom(f);
}

int dosFindNext(DosFind* f) {
    if (!f || f->index < 0) return -1;
    return findFrom(f);
}

int dosGetDrive() {
    return CurrentDrive;
}
int dosSetDrive(int drive) {
    // The current drive is therefore always C or a drive that was mapped when chosen.
    if (!dosDriveMapped(drive)) return -1;
    CurrentDrive = drive;
    return 0;
}

int dosGetCwd(char* buffer, int size) {
    std::string s = std::string(1, char('A' + CurrentDrive)) + ":" +
                    (Drives[CurrentDrive].cwd.empty() ? "\\" : Drives[CurrentDrive].cwd);
    // The buffer is left untouched when the path and its closing zero do not fit.
    if (int(s.size()) + 1 > size) return -1;
    std::memcpy(buffer, s.c_str(), s.size() + 1);
    return 0;
}

// Each component is checked against the host, but cwd keeps the caller's spelling in upper case,
// which splitPath later puts before relative paths. It sets the directory of the path's own drive
// and does not make that drive current.
int dosChdir(const char* path) {
    int drive;
    std::vector<std::string> parts;
    if (!splitPath(path, &drive, &parts) || !dosDriveMapped(drive)) return -1;
    std::string folder = driveRoot(drive), cwd;
    for (auto& comp : parts) {
        std::string entry;
        if (!findEntry(folder, comp, &entry)) return -1;
        folder += "/" + entry;
        cwd += '\\';
        cwd += upper(comp);
    }
    struct stat st;
    // findEntry also finds plain files, so the end of the path must be tested for being a folder.
    if (stat(folder.empty() ? "/" : folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return -1;
    Drives[drive].cwd = cwd;
    return 0;
}

void pcSetCurrentFromConfig(const std::string& dosPath) {
    // dosChdir alone would leave the current drive as it was, so the letter is applied first. A
    // failure of either step keeps the previous setting.
    if (dosPath.size() >= 2 && dosPath[1] == ':')
        dosSetDrive(std::toupper(uint8_t(dosPath[0])) - 'A');
    dosChdir(dosPath.c_str());
}
