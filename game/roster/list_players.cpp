/*
 * Prints a readable report of the roster file without touching the game's own roster. The file is
 * read into a raw buffer and decoded into a private set of records; both are kept, because
 * decoding repairs names and the report wants to mention that. Missing, unreadable and short files
 * each get their own message and end the listing early. Otherwise each golfer shown goes through
 * printPlayer, which leaves the divisions to quotient.
 */
#include "game/roster/list_players.h"

#include "game/roster/countries.h"
#include "game/roster/golfer_names.h"
#include "game/roster/players_file.h"
#include "game/roster/roster.h"
#include "pc/dosfile.h"
#include "pc/machine.h"

#include <cerrno>
#include <cstring>

constexpr size_t NameColumns = 13;

static const char* const ClubNames[ClubCount] = {"DR", "2W", "3W", "4W", "5W", "1I",
                                                 "2I", "3I", "4I", "5I", "6I", "7I",
                                                 "8I", "9I", "PW", "SW", "PT"};

// A quotient as the statistics screen shows it: blank unless the divisor (and for the par
// averages the dividend) is above 0.
static void quotient(char* out, size_t size, long dividend, long divisor, bool needDividend) {
    // Whole-number division drops the fraction: 290 strokes in 4 rounds show 72. A dividend of 0
    // over 5 prints 0, or a dash when needDividend is set.
    if (divisor > 0 && (!needDividend || dividend > 0))
        std::snprintf(out, size, "%ld", dividend / divisor);
    else
        std::snprintf(out, size, "-");
}

void printGolferName(std::FILE* out, const char* name) {
    // Room for four output characters for each of the 13 letters, and the NUL.
    char text[NameColumns * 4 + 1];
    // The bounded count never reads past 13 letters, even when the name has no NUL.
    const size_t letters = strnlen(name, NameColumns);
    pcTerminalText(text, sizeof text, name, letters, false);
    // The padding counts the name's letters, not their escaped form: the 9 letters of "A. Hedley"
    // get 4 blanks.
    std::fprintf(out, "%s%*s", text, int(NameColumns - letters), "");
}

static void printPlayer(std::FILE* out, int player, const PlayerRecord& r, const uint8_t* raw) {
    std::fprintf(out, "%2d  ", player);
    // The listing speaks English throughout, the country too.
    printGolferName(out, r.name());
    std::fprintf(out, " %-6s %-5s hcp %3d  %s  ", r.has(PF_FEMALE) ? "Female" : "Male",
                 r.has(PF_LEFT_HANDED) ? "Left" : "Right", r.handicap(),
                 countryNameIn(LANGUAGE_ENGLISH, r.country()));
    for (int c = 0; c < ClubCount; c++)
        if (r.clubsCarried()[c]) std::fprintf(out, "%s ", ClubNames[c]);
    std::fprintf(out, "\n");
    char avgRound[16], avgDrive[16], rate[16], p3[16], p4[16], p5[16];
    quotient(avgRound, sizeof avgRound, r.roundStrokesTotal(), r.roundsPlayed(), false);
    quotient(avgDrive, sizeof avgDrive, r.i32(PR_DRIVE_DISTANCE_TOTAL), r.i32(PR_DRIVES_COUNT),
             false);
    // Multiplied by 100 before dividing, or any rate below 100% would come out as 0: 7 hits in 12
    // chances give 700 / 12 = 58.
    quotient(rate, sizeof rate, long(r.i32(PR_FAIRWAYS_HIT)) * 100, r.i32(PR_FAIRWAY_CHANCES),
             false);
    quotient(p3, sizeof p3, r.i32(PR_PAR3_STROKES), r.i16(PR_PAR3_HOLES), true);
    quotient(p4, sizeof p4, r.i32(PR_PAR4_STROKES), r.i16(PR_PAR4_HOLES), true);
    quotient(p5, sizeof p5, r.i32(PR_PAR5_STROKES), r.i16(PR_PAR5_HOLES), true);
    std::fprintf(out,
                 "    rounds %d, average round %s, %d, longest drive %d, average drive %s, "
                 "fairways hit %d (%s%%), %d, par 3 %s, par 4 %s, par 5 %s\n",
                 r.roundsPlayed(), avgRound, r.image[PR_EXTRA_STAT_81], r.i16(PR_LONGEST_DRIVE),
                 avgDrive, r.i32(PR_FAIRWAYS_HIT), rate, r.i16(PR_EXTRA_STAT_100), p3, p4, p5);
    // The raw bytes are searched because decoding has already put a NUL into the record's name.
    if (std::memchr(raw, 0, PlayerNameSize) == nullptr)
        std::fprintf(
            out, "    note: the name field holds no end mark; the game cuts it to 13 letters\n");
    if (r.country() >= CountryCount)
        std::fprintf(out, "    note: country %d is not in the table of %d countries\n", r.country(),
                     CountryCount);
}

int listPlayers(std::FILE* out) {
    static PlayerRecord records[GolferCount];
    static uint8_t raw[PlayersFileBytes];
    // Cleared so that the tests below see only what dosOpen reports; ENOENT alone means there is
    // no file.
    errno = 0;
    DosFile* f = dosOpen(PlayersFileName, "rb");
    if (!f && errno != ENOENT) {
        std::fprintf(out,
                     "PLAYERS.DAT kann nicht gelesen werden: %s (the game plays with its four "
                     "default players and never writes over the file; it saves to %s).\n",
                     std::strerror(errno), PlayersFallbackName);
        return 1;
    }
    if (!f) {
        std::fprintf(out,
                     "PLAYERS.DAT: no such file in the working folder (the game starts with its "
                     "four default players).\n");
        return 1;
    }
    size_t got = dosRead(raw, 1, sizeof raw, f);
    dosClose(f);
    // A file even one byte short is refused whole, so no partly filled record is ever printed.
    if (decodePlayersImage(raw, got, records) != PLAYERS_OK) {
        std::fprintf(
            out,
            "PLAYERS.DAT is damaged: it holds %zu bytes, fewer than the %d of 74 player "
            "records of %d bytes; the game would stop with \"Error reading PLAYERS.DAT\".\n",
            got, PlayersFileBytes, PlayerRecordSize);
        return 1;
    }
    // The read stops at 9,176 bytes, so only the file's size can tell whether more follows.
    long size = dosFileSize(PlayersFileName);
    int humans = 0;
    for (int p = 0; p < HumanSlots; p++) humans += !records[p].isFree();
    std::fprintf(out, "PLAYERS.DAT: %d human players, %d computer golfers\n", humans,
                 ComputerGolfers);
    if (size > PlayersFileBytes)
        std::fprintf(out, "note: %ld bytes after the 74 records are not used\n",
                     size - PlayersFileBytes);
    for (int p = 0; p < GolferCount; p++) {
        if (p == 0) std::fprintf(out, "Human players:\n");
        if (p == HumanSlots) std::fprintf(out, "Computer golfers:\n");
        // Empty human slots are left out, while a computer golfer is listed even with an empty
        // name. The number printed stays the PlayerIndex, so gaps in the human numbers are normal.
        if (p < HumanSlots && records[p].isFree()) continue;
        printPlayer(out, p, records[p], raw + p * PlayerRecordSize);
    }
    return 0;
}
