// The manifest at each disc's root: every other file's checksum, size and DOS path, sorted.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/base/disc_layout.h"
#include "game/base/disc_manifest.h"
#include "tools/discbuild/disc_paths.h"
#include "tools/discbuild/steps.h"

namespace fs = std::filesystem;

// Reads each file whole to checksum it; returns 1 if the manifest cannot be opened or closed
// properly.
static int writeManifest(const std::string& disc) {
    const fs::path manifest = fs::path(disc) / hostPath(DiscManifestPath).substr(1);
    std::vector<std::string> lines;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(disc)) {
        // The manifest leaves itself out: one from an earlier run is about to be overwritten, so
        // its checksum would be stale.
        if (!e.is_regular_file() || e.path() == manifest) continue;
        std::ifstream in(e.path(), std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        // Paths start at the disc root, so DIR/A.BIN is listed as \DIR\A.BIN.
        std::string dos = "\\" + fs::relative(e.path(), disc).generic_string();
        std::replace(dos.begin(), dos.end(), '/', '\\');
        char line[64];
        std::snprintf(line, sizeof line, "%08x %ld ", discChecksum(bytes.data(), bytes.size()),
                      long(bytes.size()));
        lines.push_back(line + dos);
    }
    // Directory iteration has no set order; sorting from the first backslash makes the list depend
    // on paths, not on checksums.
    std::sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
        return a.substr(a.find('\\')) < b.substr(b.find('\\'));
    });
    // Binary mode keeps a host from translating the \r\n line ends.
    FILE* f = std::fopen(manifest.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "discbuild: cannot write %s\n", manifest.c_str());
        return 1;
    }
    for (const std::string& l : lines) std::fprintf(f, "%s\r\n", l.c_str());
    return std::fclose(f) == 0 ? 0 : 1;
}

// Stops at the first disc that fails.
int buildDiscManifests(const BuildContext& ctx) {
    for (const std::string& disc : {ctx.disc1(), ctx.disc2()})
        if (int rc = writeManifest(disc)) return rc;
    return 0;
}
