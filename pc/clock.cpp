// Machine time: real time through the backend, or virtual time that waits move forward.
#include "pc/clock.h"

#include "pc/backend.h"
#include "pc/internal.h"

#include <chrono>
#include <thread>

// Virtual time is the mode until pcSetVirtualTime chooses; VirtualNow counts only there and
// RealStart only in real time.
static bool VirtualTime = true;
static uint64_t VirtualNow = 0;
static std::chrono::steady_clock::time_point RealStart = std::chrono::steady_clock::now();
static bool Running = false; // guards pcRunMachine against re-entry from handlers

// The clock restarts at zero in either mode, so times taken from pcMicros before the call cannot
// be compared with later ones.
void pcSetVirtualTime(bool isVirtual) {
    VirtualTime = isVirtual;
    VirtualNow = 0;
    RealStart = std::chrono::steady_clock::now();
}

uint64_t pcMicros() {
    if (VirtualTime) return VirtualNow;
    auto d = std::chrono::steady_clock::now() - RealStart;
    return uint64_t(std::chrono::duration_cast<std::chrono::microseconds>(d).count());
}

// Moving the start forward takes the given span out of elapsed time; virtual time moves only
// through pcAdvanceTo and needs no correction.
void pcSkipRealTime(uint64_t micros) {
    if (!VirtualTime) RealStart += std::chrono::microseconds(micros);
}

uint32_t pcClockCs() {
    return uint32_t(pcMicros() / 10000);
}

void pcAdvanceTo(uint64_t micros) {
    if (VirtualTime) {
        // A target already past leaves the clock alone, so virtual time never runs backwards.
        if (micros > VirtualNow) VirtualNow = micros;
    } else {
        uint64_t now = pcMicros();
        if (micros > now) {
            if (PcActive && PcActive->sleepUntil)
                PcActive->sleepUntil(micros);
            else
                std::this_thread::sleep_for(std::chrono::microseconds(micros - now));
        }
    }
    pcRunMachine();
}

// Frames come at 70 Hz; a wait is cut at each frame so the display and input keep up.
constexpr uint64_t FrameMicros = 1000000 / 70;

void pcDelayMs(uint32_t ms) {
    uint64_t target = pcMicros() + uint64_t(ms) * 1000;
    if (ms == 0) {
        pcRunMachine();
        return;
    }
    for (;;) {
        uint64_t now = pcMicros();
        if (now >= target) break;
        // The next multiple of FrameMicros (14285): at 20000 that is 28570, or the target when it
        // comes sooner.
        uint64_t nextFrame = (now / FrameMicros + 1) * FrameMicros;
        pcAdvanceTo(nextFrame < target ? nextFrame : target);
    }
}

void pcRunMachine() {
    if (Running) return;
    Running = true;
    if (PcActive && PcActive->pump) PcActive->pump();
    pcVideoRetraceTick();
    pcDeliverKeyboard();
    pcUpdateBiosClock();
    pcCdTick();
    pcAudioRun();
    Running = false;
    // Called with Running already cleared, so a close handler that waits can still run the
    // machine.
    pcCallCloseHandler();
}
