#pragma once
// The process's one SDL_mixer device, shared by every sound system object: opened by the first
// user, closed by the last. When no real device opens it falls back to SDL's dummy driver, which
// still plays in real time without being heard; when even that fails the device stays closed and
// sound systems work silently. Either fallback is reported once on standard error.
//
// Channels are handed out per play; each play gets a serial number, so a sound system asking about
// a channel that has since been reused for another play learns that its own play has ended.
#include <cstdint>

struct Mix_Chunk;

class ADAudioDevice {
public:
    // True when the device is open (sounds can be decoded and played).
    static bool Acquire();
    static void Release();
    static bool IsOpen();

    // A play handle: the channel and the serial of the play on it.
    struct Play {
        int channel = -1;
        uint64_t serial = 0;
    };

    // Starts the chunk on a free channel at a volume of 0 to 128; looped plays repeat until stopped.
    static Play Start(Mix_Chunk* chunk, int volume, bool loop);
    static bool IsPlaying(const Play& play);
    static void Stop(const Play& play);
    static void SetVolume(const Play& play, int volume);
};
