// What the parts of the machine share among themselves (not for the programs).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pc/png.h"

struct PcBackend;
struct PcRegs;

// machine.cpp
constexpr int PcMaxScale = 16;
struct PcMachineConfig {
    int scale = 0; // 0: largest integer scale that fits; at most PcMaxScale
    bool fullscreen = false;
    bool aspect43 = false;  // show 640x400 stretched to 4:3
    int granularityKb = 64; // VESA window granularity
    std::string audioDevice;
    std::string controller;         // controller mapping name, "" = first found
    std::string folder;             // folder machine.cfg was read from
    int cdDrive = -1;               // drive of the CD changer (0 = A:)
    std::vector<std::string> discs; // host folders of the discs in the changer
    std::vector<std::string> discLabels;
    int discInDrive = 0;
};
extern PcMachineConfig PcConfig;
extern const PcBackend* PcActive;
void pcCallCloseHandler();
bool pcMachineStarted();

// clock.cpp
void pcAdvanceTo(uint64_t micros); // waits (real) or moves (virtual) to a machine time
void pcSetVirtualTime(bool isVirtual);

// memory.cpp
uint8_t* pcMemory(); // the first megabyte and a little more
void pcUpdateBiosClock();
void pcDpmiInt(PcRegs& regs);
void pcResetMemory();
void pcStartBiosClockFromWallClock();

// video.cpp
void pcVideoBiosInt(PcRegs& regs);
uint8_t pcVideoIn(uint16_t port);
void pcVideoOut(uint16_t port, uint8_t value);
uint8_t* pcVideoWindow(uint32_t offsetInWindow); // mapped bank of window A
void pcVideoRetraceTick();                       // presents when a retrace began
void pcResetVideo();
int pcVideoMode();
uint8_t* pcVram();
uint32_t pcVramSize();

// keyboard.cpp
void pcDeliverKeyboard();
uint8_t pcKeyboardIn(uint16_t port);
void pcKeyboardOut(uint16_t port, uint8_t value);
void pcResetKeyboard();

// mouse.cpp
void pcMouseInt(PcRegs& regs);
bool pcMouseShown();
void pcResetMouse();

void pcResetVectors();

// gameport.cpp
uint8_t pcGamePortIn();
void pcGamePortOut();
void pcResetGamePort();

// sound_driver.cpp, cd_service.cpp
void pcSoundDriverInt(PcRegs& regs);
void pcCdServiceInt(PcRegs& regs);

// dosfile.cpp
void pcResetFiles();
bool pcMapDriveFromConfig(char letter, const std::string& hostFolder);
void pcSetCurrentFromConfig(const std::string& dosPath);

// headless
void pcHeadlessSetScript(const char* path);
void pcHeadlessSetFramesDir(const char* dir);
void pcHeadlessSetMaxMs(uint64_t ms);
void pcHeadlessWriteFrame(const char* name);
void pcHeadlessReset();
