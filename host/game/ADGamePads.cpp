#include "ADGamePads.h"

#include "ADKeyInput.h"

#include <iostream>

ADGamePads::ADGamePads() {
    // The program keeps its own Ctrl+C and termination handling; SDL must not take them over.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The window is GTK's, not SDL's: SDL never learns that it has the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // Subsystems are counted: the sound module's audio stays as it is when this one starts and stops.
    started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started) {
        std::cerr << "vollo: game pads are not available: " << SDL_GetError() << '\n';
    }
}

ADGamePads::~ADGamePads() {
    for (const auto& [pad, controller] : open) {
        SDL_GameControllerClose(controller);
    }
    open.clear();
    if (started) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

void ADGamePads::Add(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        return;
    }
    const SDL_JoystickID pad = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (open.count(pad) != 0) {
        // SDL reports the pads present at start-up once more: the second open only counts up.
        SDL_GameControllerClose(controller);
        return;
    }
    open[pad] = controller;
}

void ADGamePads::Remove(SDL_JoystickID pad) {
    const auto found = open.find(pad);
    if (found != open.end()) {
        SDL_GameControllerClose(found->second);
        open.erase(found);
    }
}

void ADGamePads::Poll(ADVolloHost& host) {
    if (!started) {
        return;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_CONTROLLERDEVICEADDED) {
            Add(event.cdevice.which);
            continue;
        }
        for (const ADPadKey& change : keys.Translate(event)) {
            if (change.down) {
                ADKeyGoesDown(host, change.virtualKey, change.character);
            } else {
                ADKeyGoesUp(host, change.virtualKey);
            }
        }
        if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
            Remove(event.cdevice.which);
        }
    }
}
