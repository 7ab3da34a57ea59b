// Configuration values and preferences, written during start-up (golf.cfg, command line).
#pragma once

#include <cstdint>

extern int VideoMode;
extern int BankFactor;
extern uint32_t ReadWindow;
extern uint32_t WriteWindow;
extern int SoundCard; // 0 none, 1 Sound Blaster, 2 Gravis Ultrasound
extern uint16_t SbPort;
extern uint16_t SbIrq;
extern uint16_t SbDma;
extern char DriveString[3];
extern int CdDriveIndex;
extern int DiscSettleSeconds;
extern bool FlybyAvailable;
extern bool GrabEnabled;

// Preferences of the options panel.
extern bool FlybyOn;
extern bool LandingViewOn;
extern bool EffectsOn;
extern bool CommentaryOn;

// Back to the values before golf.cfg and the command line (tests).
void resetConfig();

// Decimal conversion of start-up: blanks, optional sign, digits up to the first other char.
int configNumber(const char* text);
// "SBPort" conversion: the decimal digits read as hexadecimal (220 -> 0x220), kept to 16 bits.
uint16_t configPort(int decimal);
// Applies the command-line argument (seconds after a disc change).
void applyCommandLine(int argc, char** argv);
// Reads the lines of an open golf.cfg (text mode) until a line matches no key or "end".
// Returns null, or at a display value the card cannot take (which would garble the screen)
// the message naming its line and what is allowed; the lines from there on are not read.
struct DosFile;
const char* readConfigLines(DosFile* file);
// Prints the configuration values (for --config-report).
void printConfigReport();
