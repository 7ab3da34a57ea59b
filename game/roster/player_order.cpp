#include "game/roster/player_order.h"

#include "game/roster/roster.h"

static int fold(uint8_t c) {
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

int compareNames(const char* a, const char* b) {
    for (int i = 0; i < PlayerNameSize; i++) {
        int x = fold(uint8_t(a[i])), y = fold(uint8_t(b[i]));
        if (x != y || x == 0) return x - y;
    }
    return 0;
}

int compareByName(uint8_t a, uint8_t b) {
    if (golfer(a).isFree()) return 1;
    if (golfer(b).isFree()) return -1;
    return compareNames(golfer(a).name(), golfer(b).name());
}

// A golfer who has not started the event (hole 0 in round 1) goes below those who have;
// those below are in name order. Later rounds rank a golfer at hole 0 by his score like the
// others (also against another at hole 0, which keeps the order transitive). Equal scores
// put the golfer fewer holes into the round first, then the name decides.
static bool notStarted(const PlayerRecord& r) {
    return r.hole() == 0 && r.round() <= 1;
}

int compareByScoreAscending(uint8_t a, uint8_t b) {
    const PlayerRecord& p = golfer(a);
    const PlayerRecord& q = golfer(b);
    if (notStarted(p) && notStarted(q)) return compareNames(p.name(), q.name());
    if (notStarted(p)) return 1;
    if (notStarted(q)) return -1;
    if (p.eventScore() != q.eventScore()) return p.eventScore() < q.eventScore() ? -1 : 1;
    if (p.hole() != q.hole()) return p.hole() < q.hole() ? -1 : 1;
    return compareNames(p.name(), q.name());
}

int compareByScoreDescending(uint8_t a, uint8_t b) {
    const PlayerRecord& p = golfer(a);
    const PlayerRecord& q = golfer(b);
    if (p.hole() == 0 && q.hole() == 0) return compareByName(a, b);
    if (p.hole() == 0) return 1;
    if (q.hole() == 0) return -1;
    if (p.eventScore() != q.eventScore()) return p.eventScore() > q.eventScore() ? -1 : 1;
    if (p.hole() != q.hole()) return p.hole() < q.hole() ? -1 : 1;
    return compareNames(p.name(), q.name());
}

void sortPlayers(uint8_t* players, int count, PlayerCompare compare) {
    for (int i = 1; i < count; i++) {
        uint8_t v = players[i];
        int j = i;
        while (j > 0 && compare(v, players[j - 1]) < 0) {
            players[j] = players[j - 1];
            j--;
        }
        players[j] = v;
    }
}
