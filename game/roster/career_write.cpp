#include "game/roster/career_write.h"

#include "game/roster/file_replace.h"
#include "game/roster/players_file.h"
#include "game/roster/roster.h"

#include <cerrno>
#include <cstring>
#include <iterator>

// The career counters and their widths; the longest drive is a best, not a sum.
struct CareerCounter {
    int offset;
    int bytes;
};
constexpr CareerCounter CareerCounters[] = {
    {PR_ROUNDS_PLAYED, 2}, {PR_ROUND_STROKES_TOTAL, 4}, {PR_DRIVE_DISTANCE_TOTAL, 4},
    {PR_DRIVES_COUNT, 4},  {PR_FAIRWAY_CHANCES, 4},     {PR_FAIRWAYS_HIT, 4},
    {PR_PAR3_STROKES, 4},  {PR_PAR3_HOLES, 2},          {PR_PAR4_STROKES, 4},
    {PR_PAR4_HOLES, 2},    {PR_PAR5_STROKES, 4},        {PR_PAR5_HOLES, 2},
};
constexpr int StatsBytes = PlayerRecordSize - PR_STATS;

static int32_t counter(const PlayerRecord& r, const CareerCounter& c) {
    return c.bytes == 2 ? r.i16(c.offset) : r.i32(c.offset);
}

static void addCounter(PlayerRecord& r, const CareerCounter& c, int32_t v) {
    if (c.bytes == 2)
        r.addCount16(c.offset, int(v));
    else
        r.addCount32(c.offset, v);
}

// The base of golfer p: whose career it is, and its statistics as written.
static void markWritten(int p) {
    std::memcpy(SavedRoster[p].image + PR_NAME, golfer(p).image + PR_NAME, PlayerNameSize);
    std::memcpy(SavedRoster[p].image + PR_STATS, golfer(p).image + PR_STATS, StatsBytes);
}

void markCareersWritten() {
    for (int p = 0; p < GolferCount; p++) markWritten(p);
}

static bool sameName(const PlayerRecord& a, const PlayerRecord& b) {
    return std::strncmp(a.name(), b.name(), PlayerNameSize) == 0;
}

// What the game added to the career since it was last written: the record against its base,
// when the base is this golfer's and only ever grew by whole rounds; else the round alone.
static void careerGain(const PlayerRecord& now, const PlayerRecord& base, int round,
                       int32_t* gain) {
    bool usable = sameName(now, base) && now.roundsPlayed() > base.roundsPlayed();
    int k = 0;
    for (const CareerCounter& c : CareerCounters) {
        gain[k] = counter(now, c) - counter(base, c);
        usable = usable && gain[k] >= 0;
        k++;
    }
    if (usable) return;
    std::memset(gain, 0, sizeof(int32_t) * std::size(CareerCounters));
    gain[0] = 1;
    gain[1] = now.roundStrokes(round);
}

int writeCareers(const uint8_t* players, int count, int round) {
    static PlayerRecord file[GolferCount];
    const int r = readPlayersFile(playersTarget(), file, nullptr);
    if (r == PLAYERS_MISSING) {
        markCareersWritten();
        return savePlayers();
    }
    if (r != PLAYERS_OK) return reportSaveFailure(playersTarget(), errno ? errno : EIO);
    for (int i = 0; i < count; i++) {
        const int p = players[i];
        if (p < 0 || p >= GolferCount) continue;
        PlayerRecord& now = golfer(p);
        PlayerRecord& disk = file[p];
        if (disk.isFree()) {
            disk = now; // not on the disc: the golfer as the game knows them
        } else if (sameName(disk, now)) {
            int32_t gain[std::size(CareerCounters)];
            careerGain(now, SavedRoster[p], round, gain);
            for (size_t k = 0; k < std::size(CareerCounters); k++)
                addCounter(disk, CareerCounters[k], gain[k]);
            if (now.i16(PR_LONGEST_DRIVE) > disk.i16(PR_LONGEST_DRIVE))
                disk.setI16(PR_LONGEST_DRIVE, now.i16(PR_LONGEST_DRIVE));
        } else {
            continue; // the slot holds another golfer now: never written over
        }
        std::memcpy(now.image + PR_STATS, disk.image + PR_STATS, StatsBytes);
        markWritten(p);
    }
    return writeRosterFile(file);
}
