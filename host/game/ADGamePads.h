#pragma once
// The game pads of the window: SDL's game-controller subsystem (its mapping database names the
// buttons of known pads alike), pads opened as they are plugged in and closed as they go, and their
// events turned into key downs and ups on the same path as the keyboard's. Scripted play has none.
#include <SDL.h>

#include <map>

#include "ADPadKeys.h"

class ADVolloHost;

class ADGamePads {
public:
    // Starts SDL's game-controller subsystem; without it (no SDL, no joystick support) there are no
    // pads and Poll does nothing.
    ADGamePads();
    ~ADGamePads();
    ADGamePads(const ADGamePads&) = delete;
    ADGamePads& operator=(const ADGamePads&) = delete;

    // Takes every waiting SDL event: pads plugged in or out, and their buttons and stick as keys.
    void Poll(ADVolloHost& host);
    bool Started() const { return started; }
    int OpenPads() const { return static_cast<int>(open.size()); }

private:
    void Add(int deviceIndex);
    void Remove(SDL_JoystickID pad);

    bool started = false;
    ADPadKeys keys;
    std::map<SDL_JoystickID, SDL_GameController*> open;
};
