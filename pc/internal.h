// What the parts of the machine share among themselves (not for the programs).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pc/png.h"

struct PcBackend;
struct PcRegs;

// dosfile.cpp: host folders listed since the files were reset (each once until it changes).
int pcFolderListings();

// machine.cpp
constexpr int PcMaxScale = 16;
constexpr int PcMaxVolume = 100;

// A game controller's buttons, in SDL's order, and what each does: a mouse button, a key, or
// nothing (machine.cfg "pad BUTTON = ACTION", pad_settings.cpp).
enum PcPadButton {
    PC_PAD_A,
    PC_PAD_B,
    PC_PAD_X,
    PC_PAD_Y,
    PC_PAD_BACK,
    PC_PAD_GUIDE,
    PC_PAD_START,
    PC_PAD_LEFT_STICK,
    PC_PAD_RIGHT_STICK,
    PC_PAD_LEFT_SHOULDER,
    PC_PAD_RIGHT_SHOULDER,
    PC_PAD_DPAD_UP,
    PC_PAD_DPAD_DOWN,
    PC_PAD_DPAD_LEFT,
    PC_PAD_DPAD_RIGHT,
    PC_PAD_BUTTONS
};
enum PcPadKind : uint8_t { PC_PAD_NOTHING, PC_PAD_MOUSE, PC_PAD_KEY };
struct PcPadAction {
    uint8_t kind;  // PcPadKind
    uint8_t value; // mouse: button mask (bit 0 left); key: set-1 make code
    bool extended; // key: sent after E0h
};
constexpr PcPadAction PadMouse(uint8_t mask) {
    return {PC_PAD_MOUSE, mask, false};
}
constexpr PcPadAction PadKey(uint8_t code, bool extended) {
    return {PC_PAD_KEY, code, extended};
}
struct PcPadMap {
    PcPadAction buttons[PC_PAD_BUTTONS];
};
// A and B are the mouse buttons, Start is Enter, the shoulders page up and down, the pad's
// cross is the arrow keys.
constexpr PcPadMap pcPadDefaults() {
    PcPadMap m{};
    m.buttons[PC_PAD_A] = PadMouse(1);
    m.buttons[PC_PAD_B] = PadMouse(2);
    m.buttons[PC_PAD_START] = PadKey(0x1C, false);
    m.buttons[PC_PAD_LEFT_SHOULDER] = PadKey(0x49, true);
    m.buttons[PC_PAD_RIGHT_SHOULDER] = PadKey(0x51, true);
    m.buttons[PC_PAD_DPAD_UP] = PadKey(0x48, true);
    m.buttons[PC_PAD_DPAD_DOWN] = PadKey(0x50, true);
    m.buttons[PC_PAD_DPAD_LEFT] = PadKey(0x4B, true);
    m.buttons[PC_PAD_DPAD_RIGHT] = PadKey(0x4D, true);
    return m;
}
// The pointer's speed at full tilt of the left stick, display pixels a second.
constexpr int PcPadDefaultSpeed = 640;
constexpr int PcPadMinSpeed = 50, PcPadMaxSpeed = 5000;
// "pad NAME = left | right | none | KEY" (a key name of the scripts) or "pad speed = N";
// false when the name or the value is unknown.
bool pcSetPadKey(const std::string& name, const std::string& value);

struct PcMachineConfig {
    int scale = 0; // 0: largest integer scale that fits; at most PcMaxScale
    bool fullscreen = false;
    bool aspect43 = false;  // show 640x400 stretched to 4:3
    int scaling = 0;        // PcScaling
    int present = 0;        // PcPresent
    std::string title;      // the window's title ("" = the program's name)
    std::string icon;       // BMP file of the window's icon (host path, "" = none)
    bool focusPause = true; // the window out of focus: the clock stops, the sound is muted
    bool muted = false;
    int masterVolume = PcMaxVolume; // the window's own volume over everything it plays
    int granularityKb = 64;         // VESA window granularity
    int audio = 0;                  // PcAudioOutput
    std::string audioFile;          // audio = wav FILE (host path)
    int effectVolume = 100;         // 0..100
    int musicVolume = 100;
    bool changerAuto = true;          // the changer turns to the next disc by itself
    std::string controller;           // controller mapping name, "" = first found
    PcPadMap pad = pcPadDefaults();   // a game controller's buttons
    int padSpeed = PcPadDefaultSpeed; // the pointer at full tilt, pixels a second
    std::string folder;               // folder machine.cfg was read from
    std::string path;                 // machine.cfg itself ("" = none was read)
    int cdDrive = -1;                 // drive of the CD changer (0 = A:)
    std::vector<std::string> discs;   // host folders of the discs in the changer
    std::vector<std::string> discLabels;
    int discInDrive = 0;
};
extern PcMachineConfig PcConfig;
// machine_settings.cpp: master and mute written back into machine.cfg when it is a regular
// file in the working folder. 0, or -1 (nothing written).
int pcSaveWindowSettings();

// clock.cpp: real time: `micros` of host time pass without the machine (a paused window).
void pcSkipRealTime(uint64_t micros);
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
void pcVideoDacWrite(const uint8_t* data, int count); // bytes to 3C9h, index advancing
uint8_t* pcVideoWindow(uint32_t offsetInWindow);      // mapped bank of window A
void pcVideoRetraceTick();                            // presents when a retrace began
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
// The driver's position for a backend (function 3's CX and DX), leaving the program's
// latched presses for the program's own status read.
void pcMousePosition(int* x, int* y);
bool pcMouseShown();
void pcResetMouse();

void pcResetVectors();

// gameport.cpp
uint8_t pcGamePortIn();
void pcGamePortOut();
void pcResetGamePort();

// sound_driver.cpp, cd_service.cpp
void pcSoundDriverInt(PcRegs& regs);
void pcResetSoundDriver();
void pcCdServiceInt(PcRegs& regs);
void pcCdTick();               // the changer's door, in machine time
void pcCdDriveRead(int drive); // a file on `drive` was opened or searched
void pcResetCd();

// audio.cpp: the mixer's output in machine time.
// How the picture fills the window: integer steps, the largest in proportion, or all of it.
enum PcScaling { PC_SCALE_INTEGER = 0, PC_SCALE_FIT = 1, PC_SCALE_STRETCH = 2 };

// How frames reach the window: auto picks the window surface where rendering is done in
// software (no GPU), else the accelerated renderer.
enum PcPresent {
    PC_PRESENT_AUTO = 0,
    PC_PRESENT_RENDERER = 1,
    PC_PRESENT_SOFTWARE = 2,
    PC_PRESENT_SURFACE = 3
};

enum PcAudioOutput { PC_AUDIO_SDL = 0, PC_AUDIO_OFF = 1, PC_AUDIO_WAV = 2 };
void pcAudioStart(); // after the backend opened
void pcAudioStop();  // renders what is due, closes the WAV file and the device
void pcAudioRun();   // renders up to the machine time
void pcAudioStartEffect(const uint8_t* samples, uint32_t length, uint32_t rate);
void pcAudioStopEffect();
// True while the effect plays; `position` is the sample reached (its length once it ended).
bool pcAudioEffectPlaying(uint32_t* position);
void pcAudioStartMusic(std::vector<int16_t>& frames, uint32_t rate); // takes the frames
void pcAudioStopMusic();
bool pcAudioMusicPlaying();

// dosfile.cpp
void pcResetFiles();
bool pcMapDriveFromConfig(char letter, const std::string& hostFolder);
void pcSetCurrentFromConfig(const std::string& dosPath);
void pcBeforeHostRead(const char* hostPath); // the backend's file hook, when it has one

// headless
void pcHeadlessSetScript(const char* path);
void pcHeadlessSetFramesDir(const char* dir);
void pcHeadlessSetMaxMs(uint64_t ms);
void pcHeadlessWriteFrame(const char* name);
void pcHeadlessReset();
// The script's events due by now (a virtual-time backend's pump).
void pcHeadlessRunScript();
