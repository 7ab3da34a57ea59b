// The text screen: cells at B8000h (mode 3) or B0000h (mode 7), video BIOS text functions,
// the BIOS keyboard (INT 16h) and the idle interrupt (INT 28h).
#pragma once

#include <cstdint>

struct PcRegs;

void pcTextModeSet(int mode);   // INT 10h AH=0 with a text mode
void pcTextInt10(PcRegs& regs); // every INT 10h function but 4Fxxh and AH=0
// INT 16h: 00h/10h wait for and read a key, 01h/11h look at the next key (the zero flag is not
// kept in PcRegs: no key gives AX = 0, which no key code is), 02h/12h shift flags, 05h store.
void pcTextInt16(PcRegs& regs);
void pcTextInt28(PcRegs& regs); // idle: lets the machine run for a few milliseconds
// A set-1 byte when no program handler is on INT 9: the BIOS keeps its key code.
void pcBiosKeyboardByte(uint8_t setOneByte);

// The screen as a backend shows it.
struct PcTextView {
    int mode;             // 3 or 7
    int columns, rows;    // the screen's size (BIOS bytes 0040h:004Ah and 0040h:0084h + 1)
    const uint8_t* cells; // columns x rows pairs of character and attribute
    int cursorX, cursorY;
    bool cursorVisible;
    bool cursorBlock; // a block rather than a line
    bool taken;       // a program has taken the whole screen from the console
};
PcTextView pcTextView();

// The host screen's size (terminal columns and rows). It becomes the text screen's size at
// once while no program has taken the screen, else at the next mode set.
void pcTextSetHostSize(int columns, int rows);

// The host screen's size as last reported (a program that has the screen takes it with a
// mode set).
void pcTextHostSize(int* columns, int* rows);

// The DOS console is the host's own screen, where pcPrint writes. A program that draws the
// whole screen takes it first and gives it back before printing its closing text; the
// backend shows the cells only in between (a terminal on its alternate screen).
void pcTextTakeScreen();
void pcTextGiveBackScreen();

// Shows the cells on the backend now, as video memory on a PC is seen at once: for a program
// that draws and then works without waiting for a key.
void pcTextShowNow();

// Key codes waiting in the BIOS buffer (scan code high, character low).
int pcBiosKeyCount();
void pcBiosKeyClear();

void pcResetTextScreen(); // machine start: mode 3, 80 x 25 unless a backend says otherwise
