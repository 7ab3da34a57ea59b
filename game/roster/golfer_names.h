// Built-in names: the 64 computer golfers and the four default human players.
#pragma once

constexpr int ComputerGolfers = 64;

extern const char* const ComputerGolferNames[ComputerGolfers];
extern const char* const DefaultPlayerNames[4];
