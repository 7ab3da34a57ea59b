// --list-players: the roster of PLAYERS.DAT in the working folder, read as the game reads
// it, with the career statistics as the statistics screen shows them. Changes nothing.
#pragma once

#include <cstdio>

// 0 when the file was read; 1 when it is missing or damaged (said on `out`).
int listPlayers(std::FILE* out);
// A golfer's name as the game shows it (13 letters) padded to 13 columns, control
// characters escaped (a damaged or doctored file never reaches the terminal raw).
void printGolferName(std::FILE* out, const char* name);
