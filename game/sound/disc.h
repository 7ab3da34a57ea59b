// Which game disc is in the drive.
#pragma once

extern int CurrentDisc;

// Reads the disc number from the label file; a missing label ends the game.
void checkDisc();
// The disc number of the label file in the drive, or -1 when it cannot be opened.
int labelDiscNumber();
// Reads the disc number of a label file's second line (column 14 on).
int discNumberFromLabelLine(const char* line);
