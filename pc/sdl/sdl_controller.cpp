#include "pc/sdl/sdl_controller.h"

#include "pc/backend.h"
#include "pc/clock.h"
#include "pc/internal.h"

#include <SDL.h>
#include <cctype>
#include <cmath>

static_assert(SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1 == PC_PAD_BUTTONS,
              "machine.cfg's pad buttons follow SDL's");

namespace {

constexpr double AxisMax = 32767;
constexpr double DeadZone = 8000; // of AxisMax: a stick at rest reads up to about this
// The pointer starts at this part of its speed and reaches all of it after RampMicros of
// tilt; the speed grows with the square of the tilt, for fine steps near the centre.
constexpr double RampStart = 0.35;
constexpr double RampMicros = 600000;
constexpr uint64_t MaxStepMicros = 50000; // longer gaps (a paused window) count as this

struct ControllerState {
    SDL_GameController* controller = nullptr;
    SDL_Joystick* joystick = nullptr; // the controller's own, or a plain joystick
    bool reported = false;            // the game port was told a device is there
    std::string name;
    int mouseButtons = 0;           // held through the controller's buttons
    bool held[PC_PAD_BUTTONS] = {}; // buttons down, to release their keys when unplugged
    uint64_t lastMicros = 0;        // machine time of the last poll
    double tiltMicros = 0;          // how long the stick has been out of its dead zone
    double restX = 0, restY = 0;    // motion below a whole pixel, kept for the next poll
};
ControllerState Pad;

bool nameMatches(const char* name, const std::string& wanted) {
    if (wanted.empty()) return true;
    if (!name) return false;
    std::string n = name, w = wanted;
    for (auto& c : n) c = char(std::tolower(uint8_t(c)));
    for (auto& c : w) c = char(std::tolower(uint8_t(c)));
    return n.find(w) != std::string::npos;
}

bool stillAttached() {
    return Pad.joystick && SDL_JoystickGetAttached(Pad.joystick);
}

void releaseButtons() {
    for (int b = 0; b < PC_PAD_BUTTONS; b++)
        if (Pad.held[b]) pcSdlControllerButton(SDL_JoystickInstanceID(Pad.joystick), b, false);
}

} // namespace

void pcSdlControllerClose() {
    if (Pad.joystick) releaseButtons();
    if (Pad.controller)
        SDL_GameControllerClose(Pad.controller);
    else if (Pad.joystick)
        SDL_JoystickClose(Pad.joystick);
    if (Pad.reported) pcJoystickState(false, 0, 0, 0);
    Pad = ControllerState{};
}

void pcSdlControllerPick(const std::string& wanted) {
    if (stillAttached()) return;
    pcSdlControllerClose();
    if (!SDL_WasInit(SDL_INIT_JOYSTICK)) return;
    int n = SDL_NumJoysticks();
    for (int pass = 0; pass < 2 && !Pad.joystick; pass++) {
        for (int i = 0; i < n && !Pad.joystick; i++) {
            bool isController = SDL_IsGameController(i);
            if (pass == 0 && isController) {
                if (!nameMatches(SDL_GameControllerNameForIndex(i), wanted)) continue;
                Pad.controller = SDL_GameControllerOpen(i);
                if (Pad.controller) {
                    Pad.joystick = SDL_GameControllerGetJoystick(Pad.controller);
                    const char* name = SDL_GameControllerName(Pad.controller);
                    Pad.name = name ? name : "controller";
                }
            } else if (pass == 1 && !isController) {
                if (!nameMatches(SDL_JoystickNameForIndex(i), wanted)) continue;
                Pad.joystick = SDL_JoystickOpen(i);
                if (Pad.joystick) {
                    const char* name = SDL_JoystickName(Pad.joystick);
                    Pad.name = name ? name : "joystick";
                }
            }
        }
    }
}

const char* pcSdlControllerName() {
    return Pad.name.c_str();
}

bool pcSdlControllerButton(int which, int sdlButton, bool down) {
    if (!Pad.controller || which != SDL_JoystickInstanceID(Pad.joystick)) return false;
    if (sdlButton < 0 || sdlButton >= PC_PAD_BUTTONS || Pad.held[sdlButton] == down) return false;
    Pad.held[sdlButton] = down;
    const PcPadAction& a = PcConfig.pad.buttons[sdlButton];
    if (a.kind == PC_PAD_KEY) pcKeyboardScancode(a.value, down, a.extended);
    if (a.kind != PC_PAD_MOUSE) return false;
    Pad.mouseButtons = down ? Pad.mouseButtons | a.value : Pad.mouseButtons & ~a.value;
    return true;
}

int pcSdlControllerMouseButtons() {
    return Pad.mouseButtons;
}

namespace {

void pollJoystick() {
    int ax = SDL_JoystickNumAxes(Pad.joystick) > 0 ? SDL_JoystickGetAxis(Pad.joystick, 0) : 0;
    int ay = SDL_JoystickNumAxes(Pad.joystick) > 1 ? SDL_JoystickGetAxis(Pad.joystick, 1) : 0;
    int buttons = 0;
    for (int b = 0; b < 2 && b < SDL_JoystickNumButtons(Pad.joystick); b++)
        if (SDL_JoystickGetButton(Pad.joystick, b)) buttons |= 1 << b;
    pcJoystickState(true, ax, ay, buttons);
    Pad.reported = true;
}

// The left stick's motion over `micros`: its direction, at a speed growing with the square
// of the tilt past the dead zone and with the time the stick has been held over.
void stickMotion(double micros, int* dx, int* dy) {
    double x = SDL_GameControllerGetAxis(Pad.controller, SDL_CONTROLLER_AXIS_LEFTX);
    double y = SDL_GameControllerGetAxis(Pad.controller, SDL_CONTROLLER_AXIS_LEFTY);
    double length = std::sqrt(x * x + y * y);
    if (length <= DeadZone) {
        Pad.tiltMicros = 0;
        Pad.restX = Pad.restY = 0;
        return;
    }
    double tilt = std::fmin(1.0, (length - DeadZone) / (AxisMax - DeadZone));
    Pad.tiltMicros += micros;
    double ramp = RampStart + (1 - RampStart) * std::fmin(1.0, Pad.tiltMicros / RampMicros);
    double pixels = PcConfig.padSpeed * tilt * tilt * ramp * micros / 1e6;
    Pad.restX += x / length * pixels;
    Pad.restY += y / length * pixels;
    *dx = int(Pad.restX);
    *dy = int(Pad.restY);
    Pad.restX -= *dx;
    Pad.restY -= *dy;
}

} // namespace

void pcSdlControllerPoll(int* dx, int* dy) {
    *dx = *dy = 0;
    if (Pad.joystick && !stillAttached()) pcSdlControllerClose();
    if (!Pad.joystick) return;
    if (!Pad.controller) {
        pollJoystick();
        return;
    }
    uint64_t now = pcMicros();
    uint64_t step = Pad.lastMicros && now > Pad.lastMicros ? now - Pad.lastMicros : 0;
    Pad.lastMicros = now;
    stickMotion(double(step < MaxStepMicros ? step : MaxStepMicros), dx, dy);
}
