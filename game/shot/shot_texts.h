// The text boxes (icons 4 and 5): the hole and the golfer.
#pragma once

#include <cstdint>

void setHoleText(const char* text);
void setGolferText(const char* text);
void writeShotTexts(int hole);
// The two texts: "Hole %d\nPar %d\n%d Yds" (Ft with the putter, Ins below 36 inches, the range's
// best drive on hole 19) and "%s\nSHOT %-3d\n%s %dYds".
void holeText(char* out, int size, int hole, int par, int32_t inches, bool putter,
              int32_t bestDrive);
void golferText(char* out, int size, const char* name, int strokes, int club);
