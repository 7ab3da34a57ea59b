// What a backend gives the machine, and the calls through which it hands in host input.
#pragma once

#include <cstdint>

struct PcBackend {
    const char* name;
    bool realTime;  // false: virtual time
    bool (*open)(); // false: not available here (no display)
    void (*close)();
    void (*present)();                   // shows the display (at each retrace)
    void (*pump)();                      // host events in: keys, mouse, controller, close
    void (*sleepUntil)(uint64_t micros); // real-time backends only
};

const PcBackend* pcHeadlessBackend();

// For a backend whose files live elsewhere (the browser's): called before a host file is
// opened for reading, and after the program has changed files (closed one it wrote, renamed
// or removed one).
struct PcFileHooks {
    void (*beforeRead)(const char* hostPath);
    void (*changed)();
};
void pcSetFileHooks(const PcFileHooks* hooks); // null: none

// A window backend's box for a fatal message (UTF-8), shown until its OK; registered when the
// window opens, null when it closes.
void pcSetMessageBox(void (*show)(const char* utf8));

// A window backend's sound output: 16-bit stereo frames queued at a fixed rate.
struct PcAudioDevice {
    bool (*open)(int rate);
    void (*queue)(const int16_t* stereo, int frames);
    int (*queuedFrames)(); // queued and not yet played
    void (*close)();
};
// Registered by a backend when it opens (null when it closes); used with "audio = sdl".
void pcSetAudioDevice(const PcAudioDevice* device);

// Host input, in PC terms.
void pcKeyboardByte(uint8_t setOneByte); // delivered through INT 9 (port 60h)
void pcKeyboardScancode(uint8_t code, bool down, bool extended); // the bytes of one key event
void pcBiosKeyPush(uint16_t biosKey);       // into the BIOS key buffer (INT 16h)
void pcMouseMoveTo(int pixelX, int pixelY); // display pixels (text mode: 8 per cell)
void pcMouseButtons(int mask);              // bit 0 left, bit 1 right
// Axes -32768..32767: x times bit 0 of port 201h, y bit 1; buttons: bit 0 the first.
void pcJoystickState(bool present, int axisX, int axisY, int buttons);
void pcRequestClose();
// The CD changer's button: opens the door, turns to the next disc and closes the door.
void pcCdChangeDisc();

// The display as the backends show it.
struct PcDisplay {
    int mode;              // 3 or 7 text, 0x100 640x400, 0x101 640x480
    int width, height;     // pixels (text: columns, rows)
    const uint8_t* pixels; // width x height palette indexes (graphics modes)
    const uint8_t* dac;    // 768 six-bit components
};
PcDisplay pcDisplay();
// A six-bit DAC component as eight bits (63 -> 255).
constexpr uint8_t pcDacTo8(uint8_t c) {
    return uint8_t((c & 63) << 2 | (c & 63) >> 4);
}
// The same, or after a return to text mode the picture the graphics mode left behind.
PcDisplay pcLastGraphicsDisplay();
