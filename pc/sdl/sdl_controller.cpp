#include "pc/sdl/sdl_controller.h"

#include "pc/backend.h"

#include <SDL.h>
#include <cctype>

namespace {

struct ControllerState {
    SDL_GameController* controller = nullptr;
    SDL_Joystick* joystick = nullptr; // the controller's own, or a plain joystick
    bool reported = false;            // the game port was told a device is there
    std::string name;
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

} // namespace

void pcSdlControllerClose() {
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

void pcSdlControllerPoll() {
    if (Pad.joystick && !stillAttached()) pcSdlControllerClose();
    if (!Pad.joystick) return;
    int ax, ay, buttons = 0;
    if (Pad.controller) {
        ax = SDL_GameControllerGetAxis(Pad.controller, SDL_CONTROLLER_AXIS_LEFTX);
        ay = SDL_GameControllerGetAxis(Pad.controller, SDL_CONTROLLER_AXIS_LEFTY);
        if (SDL_GameControllerGetButton(Pad.controller, SDL_CONTROLLER_BUTTON_A)) buttons |= 1;
        if (SDL_GameControllerGetButton(Pad.controller, SDL_CONTROLLER_BUTTON_B)) buttons |= 2;
    } else {
        ax = SDL_JoystickNumAxes(Pad.joystick) > 0 ? SDL_JoystickGetAxis(Pad.joystick, 0) : 0;
        ay = SDL_JoystickNumAxes(Pad.joystick) > 1 ? SDL_JoystickGetAxis(Pad.joystick, 1) : 0;
        for (int b = 0; b < 2 && b < SDL_JoystickNumButtons(Pad.joystick); b++)
            if (SDL_JoystickGetButton(Pad.joystick, b)) buttons |= 1 << b;
    }
    pcJoystickState(true, ax, ay, buttons);
    Pad.reported = true;
}

const char* pcSdlControllerName() {
    return Pad.name.c_str();
}
