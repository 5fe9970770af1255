/*
 * Counts users of one process-wide SDL_mixer device and keeps a serial per mixer channel. Acquire
 * and Release must be balanced; only the first Acquire opens and only the last Release closes.
 * Start tags each play with the next value of lastSerial, and stores it in channelSerials.
 * IsPlaying, Stop and SetVolume act only while that entry still holds the handle's serial. Serials
 * start at 1, so the zero that marks a free or stopped channel never matches a real play.
 */
#include "ADAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The mixer starts with 32 channels, and FreeChannel doubles the count each time all of them are
// busy.
constexpr int kFirstChannelCount = 32;

// The number of Acquire calls not yet balanced by a Release.
int users = 0;
bool deviceOpen = false;
uint64_t lastSerial = 0;
std::vector<uint64_t> channelSerials; // serial of the latest play on each channel
// Only the first fallback message of the process is printed.
bool reported = false;

void ReportOnce(const std::string& text) {
    if (!reported) {
        reported = true;
        std::fprintf(stderr, "Sound: %s\n", text.c_str());
    }
}

// The Mix_Init result is not checked; a missing OGG decoder shows up later as a failed load. If
// opening fails, the audio subsystem is shut again, so a second attempt starts fresh.
bool OpenMixer(std::string& reason) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = SDL_GetError();
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, 1024) != 0) {
        reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

bool OpenDevice() {
    std::string reason;
    if (OpenMixer(reason)) {
        return true;
    }
    // The dummy driver is forced only if it was not already the driver tried; otherwise a second
    // attempt would fail the same way.
    const char* driver = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    if (driver == nullptr || std::string(driver) != "dummy") {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        std::string dummyReason;
        if (OpenMixer(dummyReason)) {
            // The message carries the reason the real device failed, not the dummy's.
            ReportOnce("no audio device (" + reason + "); sounds play silently");
            return true;
        }
    }
    ReportOnce("no audio device (" + reason + "); the game runs without sound");
    return false;
}

// The channel must be in range and still hold this play's serial; a closed device, a default
// handle (-1, 0) or a reused channel all fail.
bool Owns(const ADAudioDevice::Play& play) {
    return deviceOpen && play.channel >= 0 && static_cast<size_t>(play.channel) < channelSerials.size() &&
           channelSerials[static_cast<size_t>(play.channel)] == play.serial;
}

// A channel that is neither playing nor paused; more channels are made when all are busy.
int FreeChannel() {
    // Passing -1 only queries the current channel count.
    const int count = Mix_AllocateChannels(-1);
    for (int channel = 0; channel < count; ++channel) {
        if (Mix_Playing(channel) == 0 && Mix_Paused(channel) == 0) {
            return channel;
        }
    }
    // For example, with 32 busy channels the count grows to 64 and channel 32, the first new one,
    // is returned; the new serials start at zero.
    if (Mix_AllocateChannels(count * 2) != count * 2) {
        return -1;
    }
    channelSerials.resize(static_cast<size_t>(count) * 2, 0);
    return count;
}

} // namespace

bool ADAudioDevice::Acquire() {
    // Later users get the first user's result. A failed open is not retried until every user has
    // released.
    if (users++ == 0) {
        deviceOpen = OpenDevice();
        if (deviceOpen) {
            Mix_AllocateChannels(kFirstChannelCount);
            channelSerials.assign(kFirstChannelCount, 0);
        }
    }
    return deviceOpen;
}

void ADAudioDevice::Release() {
    // A Release with no users left is ignored; only the one that drops the count to zero closes
    // the device.
    if (users == 0 || --users > 0) {
        return;
    }
    if (deviceOpen) {
        // All channels are halted before the device closes.
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        deviceOpen = false;
    }
    // With no serials left, Owns fails for every old handle.
    channelSerials.clear();
}

bool ADAudioDevice::IsOpen() {
    return deviceOpen;
}

ADAudioDevice::Play ADAudioDevice::Start(Mix_Chunk* chunk, int volume, bool loop) {
    if (!deviceOpen || chunk == nullptr) {
        // A failure returns the default handle, whose channel -1 no other call accepts.
        return {};
    }
    const int channel = FreeChannel();
    if (channel < 0) {
        return {};
    }
    // The volume is set before the channel starts, so no sample is heard at the old channel's volume.
    Mix_Volume(channel, volume);
    // A loop count of -1 makes the mixer repeat until the channel is halted.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) != channel) {
        return {};
    }
    // The serial is incremented before use, so the first play gets 1.
    const Play play{channel, ++lastSerial};
    channelSerials[static_cast<size_t>(channel)] = play.serial;
    return play;
}

bool ADAudioDevice::IsPlaying(const Play& play) {
    // A channel now playing someone else's sound still reports false for this handle.
    return Owns(play) && Mix_Playing(play.channel) != 0;
}

void ADAudioDevice::Stop(const Play& play) {
    if (Owns(play)) {
        Mix_HaltChannel(play.channel);
        // Zeroing the serial makes the stopped handle, and any copy of it, stop owning the
        // channel.
        channelSerials[static_cast<size_t>(play.channel)] = 0;
    }
}

void ADAudioDevice::SetVolume(const Play& play, int volume) {
    if (Owns(play)) {
        Mix_Volume(play.channel, volume);
    }
}
