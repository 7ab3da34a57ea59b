// The game formats: one row per format with what every layer needs to know of it, and the
// questions the code asks about a format.
#pragma once

#include <cstdint>

// GameFormat 1..26.
enum GameFormat : int {
    GF_NONE = 0,
    GF_TEAM_CUP = 1,
    GF_PRACTICE_HOLE = 2,
    GF_MEDAL = 3,
    GF_TOURNAMENT = 4,
    GF_ONE_CLUB = 5,
    GF_FOURBALL_MEDAL = 6,
    GF_FOURSOMES_MEDAL = 7,
    GF_STABLEFORD = 8,
    GF_FOURBALL_STABLEFORD = 9,
    GF_FOURSOMES_STABLEFORD = 10,
    GF_MATCH = 11,
    GF_FOURBALL_MATCH = 12,
    GF_FOURSOMES_MATCH = 13,
    GF_GREENSOME_MEDAL = 14,
    GF_GREENSOME_STABLEFORD = 15,
    GF_GREENSOME_MATCH = 16,
    GF_APPROACH = 17,
    GF_CHIP_50 = 18, // 18..23: 50, 75, 100, 125, 150, 175 ft
    GF_CHIP_175 = 23,
    GF_CHIP_RANDOM = 24,
    GF_DRIVING_RANGE = 25,
    GF_SKINS = 26,
};
constexpr int FormatCount = GF_SKINS; // ids 1..FormatCount

// The hole of the driving range, after the 18 of the course.
constexpr int DrivingRangeHole = 19;

// What a format counts.
enum class FormatFamily : uint8_t {
    None,
    TeamCup,
    Practice,
    Medal,
    Tournament,
    OneClub,
    Stableford,
    Match,
    Skins
};
// Who plays a ball: every golfer his own, or sides of two.
enum class FormatSides : uint8_t { Singles, FourBall, Foursomes, Greensome };
// The launcher that plays the format; round/ maps the id to the function.
enum class FormatLauncher : uint8_t {
    None,
    TeamCup,
    Practice,
    FormatRound,
    Tournament,
    OneClub,
    Skins
};
// Who plays next on a hole.
enum class PlayOrder : uint8_t { Farthest, Alternate, Greensome };

constexpr int NoLineUpSlot = -1;

struct FormatRow {
    const char* name;
    FormatFamily family;
    FormatSides sides;
    int lineUpScreen; // menu screen choosing the golfers, 0 none
    int startScreen;  // menu screen that starts the format
    int board;        // leaderboard screen after each hole, 0 none
    FormatLauncher launcher;
    PlayOrder order;
    int lineUpSlot; // index in FormatLineUps, NoLineUpSlot for the team cup
    bool saved;     // the game is saved and can be resumed
    bool practice;
};

// Row 0 is the unknown format; rows 1..26 by id.
extern const FormatRow FormatTable[FormatCount + 1];

// The row of a format; row 0 for ids outside 1..26.
const FormatRow& formatRow(int format);
bool isKnownFormat(int format);    // 1..26
bool isPracticeFormat(int format); // 2, 17..25
bool hasFormatLineUp(int format);  // 3..16, 26: a line-up screen of its own
bool isSavedFormat(int format);    // 1, 3..16, 26
bool isPairsFormat(int format);    // four-ball, foursomes and greensome formats
bool isSinglesFormat(int format);  // every golfer plays his own ball, practice aside
bool isChippingFormat(int format); // 18..23, one distance each

// The board shown after each hole, and the format a board or start screen belongs to (0 for
// none); the countries board belongs to the team cup too.
int boardForFormat(int format);
int formatForBoard(int board);
int formatOfScreen(int screen);

// A chipping format at a random one of the six distances (one draw of crtRand).
int randomChipFormat();
