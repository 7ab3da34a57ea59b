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

// The edition the game shows and speaks: golf.cfg's "language de" or "language en".
enum GameLanguage : uint8_t { LANGUAGE_GERMAN = 0, LANGUAGE_ENGLISH = 1, LANGUAGE_COUNT = 2 };
extern int Language;
extern bool LanguageRead; // golf.cfg held a language line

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
// The edition of the host's locale: LC_ALL, LC_MESSAGES or LANG (the first one set)
// starting with "de" is German, anything else English.
int languageFromLocale();
// "de" or "en", as the language line writes it.
const char* languageCode(int language);
// Writes golf.cfg again with the language line of Language first and its other lines as
// they were (through golf.$$$). false: the file could not be read or written.
bool saveLanguage();
// Prints the configuration values (for --config-report).
void printConfigReport();
