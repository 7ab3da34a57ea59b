// The leaderboards on screen after each hole, and the team cup's winner screen.
#pragma once

#include "game/base/menu_ids.h"
#include "game/base/texts.h"

#include <cstdint>

// Answers of a board: BoardGoOn, or MENU_TITLE to stop.
constexpr int BoardGoOn = 1;

// Runs boards from `board` (scored already) until one answers BoardGoOn or MENU_TITLE; boards
// 8 and 18 hand over to each other. The menu music is stopped at the end.
int showLeaderboard(int board);
// 0: a board waits for its buttons. Above 0 (the demo): a board goes on by itself after that
// many milliseconds, and any key or click answers MENU_TITLE.
extern int BoardShowMs;

// How a board is laid out: its backdrop and areas, the area numbers of its buttons (-1 none),
// and what its round column shows.
struct BoardLayout {
    const struct MenuScreen* screen;
    TextId helpTitle;
    int stop, goOn, help, other, up, down;
    int otherBoard;  // the board the switch leads to (0 none)
    int roundColumn; // 0 none, 1 the golfer's round, 2 cupRound
    int firstLimit;  // the highest first shown row (0: the list does not scroll)
};
// Null for a board that does not exist.
const BoardLayout* boardLayout(int board);

constexpr int BoardRows = 10;
// The texts of one row of a board (entry at rank `rank`, 1 upwards), as drawn.
struct BoardRowText {
    char position[8], name[16], round[8], hole[8], score[16];
    int scoreX; // offset of the score in its column
};
void boardRowText(int board, uint8_t entry, int rank, BoardRowText& out);

// A board cell's text in its column: it starts at x, or further left (down to the margin)
// where it would run out of the column; what is still too long is cut.
constexpr int BoardCellMargin = 3;
struct BoardCellFit {
    int x, chars;
};
BoardCellFit fitBoardCell(int columnWidth, int x, const char* text);

// The cup's winner: "\golf\data\menus\pccup.cmp", "CONGRATS.U8" with a sound card and
// commentary on, else a 5 s pause; then the picture fades out.
void showCupWinner();
