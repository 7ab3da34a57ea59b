// GOLF.CFG and GOLF.BAT rewritten for the Gravis Ultrasound, read by the line store.
//
// The "gravis" line takes the place of the first card line ("sound", "gravis", "SB") or goes
// before the second line, whichever comes first.
// A line longer than one read (59 characters) takes several slots; its later reads follow
// the fate of its first one, so that no line is cut in two. A file of more than 15 reads
// goes through the store in turns, so every line of it is kept.
#include "update/line_store.h"

#include "pc/dosfile.h"

#include <cstdio>
#include <cstring>

static bool startsWith(const char* s, const char* prefix) {
    return std::strncmp(s, prefix, std::strlen(prefix)) == 0;
}

static bool put(DosFile* out, const char* text) {
    return dosPuts(text, out) == 0;
}

int fill_line_store(DosFile* in, LineStore& store, RewriteState& st) {
    store.count = 0;
    while (store.count < LineSlots) {
        char* s = store.slot[store.count];
        if (!dosGets(s, LineSlotSize, in)) break;
        store.continues[store.count] = !st.lastEnded;
        size_t len = std::strlen(s);
        st.lastEnded = len > 0 && s[len - 1] == '\n';
        store.count++;
    }
    return store.count;
}

bool write_line_store(DosFile* out, const LineStore& store, RewriteKind kind, RewriteState& st) {
    for (int i = 0; i < store.count; i++) {
        const char* s = store.slot[i];
        if (!store.continues[i]) {
            int line = st.lines++;
            if (kind == REWRITE_CFG) {
                st.dropping =
                    startsWith(s, "sound") || startsWith(s, "gravis") || startsWith(s, "SB");
                // In place of the first card line, or before the second line if that comes
                // first: a file that is only a card line keeps a card.
                if (!st.gravis && (st.dropping || line == 1)) {
                    st.gravis = true;
                    if (!put(out, "gravis\n")) return false;
                }
            } else {
                st.dropping = startsWith(s, "LOADHIGH") || startsWith(s, "ULTRAMID");
                st.gameLine = startsWith(s, "TARNEK");
                if (st.gameLine && !put(out, "LOADHIGH ULTRAMID.EXE\n")) return false;
            }
        }
        if (!st.dropping && !put(out, s)) return false;
        size_t len = std::strlen(s);
        bool ended = len > 0 && s[len - 1] == '\n';
        if (ended && st.gameLine) {
            st.gameLine = false;
            if (!put(out, "ULTRAMID -f\n")) return false;
        }
    }
    return true;
}

bool finish_rewrite(DosFile* out, RewriteKind kind, RewriteState& st) {
    if (kind != REWRITE_BAT || !st.gameLine) return true;
    st.gameLine = false;
    return put(out, "\n") && put(out, "ULTRAMID -f\n");
}

int rewrite_text_file(const char* path, const char* tempPath, RewriteKind kind) {
    static LineStore store;
    DosFile* in = dosOpen(path, "r");
    if (!in) return 1;
    DosFile* out = dosOpen(tempPath, "w");
    if (!out) {
        dosClose(in);
        return 2;
    }
    RewriteState st;
    bool ok = true;
    while (ok && fill_line_store(in, store, st) > 0) ok = write_line_store(out, store, kind, st);
    ok = ok && finish_rewrite(out, kind, st);
    dosClose(in);
    ok = dosFlush(out) == 0 && ok;
    ok = dosClose(out) == 0 && ok;
    if (!ok || dosReplace(tempPath, path) != 0) {
        dosRemove(tempPath);
        return 2;
    }
    return 0;
}
