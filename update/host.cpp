// The installer on a host system.
#include "update/host.h"

#include "pc/dosfile.h"
#include "pc/machine.h"
#include "update/texts.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// Connects the installer's DOS paths with the host's file system. The drives have to be mapped
// first, because the later conversions between host and DOS paths go through those mappings. With
// C: at the host's root, folders can be named as DOS paths, and a folder that no drive reaches can
// still get a drive of its own. The folder the player types is normalised here before the
// installer uses it, and at the end it is turned back into a host path that can be pasted into a
// shell.
void host_map_drives(bool configMapsC) {
    if (configMapsC) return;
    dosMapDrive(2, "/");
    dosSetDrive(2);
    char cwd[4096], dos[4096];
    if (getcwd(cwd, sizeof cwd) && dosPathForHost(cwd, dos, sizeof dos)) dosChdir(dos);
}

bool host_program_path(const char* hostExe, char* out, size_t size) {
    if (dosPathForHost(hostExe, out, size)) return true;
    // No drive reaches the installer's folder in `size` characters: the last free letter
    // is mapped to the folder itself.
    std::string exe = hostExe;
    size_t slash = exe.find_last_of('/');
    std::string folder = slash == std::string::npos ? "." : exe.substr(0, slash);
    std::string name = slash == std::string::npos ? exe : exe.substr(slash + 1);
    // Drives count from A: = 0, so the search runs from Z: (25) down to D: (3) and leaves A:, B:
    // and C: alone. With Z: free, /opt/up/update becomes Z:\UPDATE.
    for (int d = 25; d >= 3; d--)
        if (!dosDriveMapped(d)) {
            dosMapDrive(d, folder.c_str());
            std::string dos = std::string(1, char('A' + d)) + ":\\";
            for (char c : name) dos += char(std::toupper(uint8_t(c)));
            if (dos.size() + 1 > size) return false;
            std::memcpy(out, dos.c_str(), dos.size() + 1);
            return true;
        }
    return false;
}

bool host_default_game_folder(char* out, size_t size) {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string base;
    // A relative XDG_DATA_HOME is passed over in favour of HOME.
    if (data && data[0] == '/')
        base = data;
    else if (home && home[0])
        base = std::string(home) + "/.local/share";
    else
        return false;
    std::string folder = base + "/tarnek";
    // One character is held back so that the closing separator still fits.
    if (size < 2 || !dosPathForHost(folder.c_str(), out, size - 1)) return false;
    size_t n = std::strlen(out);
    if (out[n - 1] != '\\') out[n++] = '\\', out[n] = 0;
    return true;
}

void host_game_folder(const char* typed, char* out, size_t size) {
    size_t n = 0;
    // Stopping at n + 2 keeps room for an added separator and the final zero. A bare "C:" gets no
    // separator, since "C:\" would name the root instead.
    for (const char* p = typed; *p && n + 2 < size; p++) out[n++] = char(std::toupper(uint8_t(*p)));
    // The folder may be typed without its closing separator, as a host path usually is.
    if (n > 0 && out[n - 1] != '\\' && out[n - 1] != '/' && !(n == 2 && out[1] == ':'))
        out[n++] = std::strchr(out, '\\') || !std::strchr(out, '/') ? '\\' : '/';
    out[n] = 0;
}

// Inside single quotes a quote has to close the string, stand escaped and reopen it: it's becomes
// 'it'\''s'.
static std::string shellQuoted(const std::string& s) {
    bool plain = true;
    for (char c : s)
        if (!(std::isalnum(uint8_t(c)) || std::strchr("/._-+,:@%", c))) plain = false;
    if (plain) return s;
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

void host_report_game_folder(const char* destDir) {
    char host[4096];
    std::string dos = destDir;
    while (dos.size() > 3 && (dos.back() == '\\' || dos.back() == '/')) dos.pop_back();
    if (!dosHostPath(dos.c_str(), host, sizeof host)) return;
    std::string h = host;
    while (h.size() > 1 && h[0] == '/' && h[1] == '/') h.erase(0, 1); // a drive at the root
    std::snprintf(host, sizeof host, "%s", h.c_str());
    pcPrintf(updateText(UT_GAME_FOLDER), host, shellQuoted(host).c_str());
}

bool host_copy_mode(const char* from, const char* to) {
    char hostFrom[4096], hostTo[4096];
    if (!dosHostPath(from, hostFrom, sizeof hostFrom) || !dosHostPath(to, hostTo, sizeof hostTo))
        return false;
    struct stat st {};
    if (stat(hostFrom, &st) != 0) return false;
    // The mask drops the file type bits of st_mode and keeps the permission, set-id and sticky
    // bits.
    return chmod(hostTo, st.st_mode & 07777) == 0;
}

bool host_config_maps_c(const char* path) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // Comments go first, then blanks and case, so "Drive C = /games # mine" gives the key
        // "drivec".
        std::string l = line.substr(0, line.find('#'));
        size_t eq = l.find('=');
        if (eq == std::string::npos) continue;
        std::string key;
        for (char c : l.substr(0, eq))
            if (!std::isspace(uint8_t(c))) key += char(std::tolower(uint8_t(c)));
        if (key == "drivec") return true;
    }
    return false;
}
