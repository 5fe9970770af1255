#pragma once
// The sound system (type 5001). Named sounds are decoded once (WAV or Ogg Vorbis, read through the
// game's file system); an id stands for one sound at one volume and plays on at most one channel at
// a time, so playing an id again restarts it. Muting keeps every play running at volume 0: ids,
// IsPlaying and the end of a sound behave as when sound is on.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "ADAudioDevice.h"
#include "ADBaseSound.h"

struct Mix_Chunk;

class ADSoundSystem final : public ADBaseSound {
public:
    ADSoundSystem();
    ~ADSoundSystem();

    void SetMuted(int32_t muted) override;
    void Clear() override;
    bool LoadSounds(void* context, ADBaseFileSystem* files, const std::string& setFile) override;
    bool AddSound(const std::string& name, const std::string& file) override;
    int32_t SoundId(const std::string& name, int32_t volume) override;
    bool Play(int32_t id, int32_t volume, bool loop) override;
    bool IsPlaying(int32_t id) override;
    void Stop(int32_t id) override;
    void StopAll() override;
    void SetVolume(int32_t id, int32_t volume) override;
    void FreeId(int32_t id) override;
    void ReleaseSound(int32_t id) override;
    void RemoveSound(const std::string& name) override;

    bool Audible() const { return deviceOpen; }

private:
    struct Sound {
        std::string file;           // as found through the file system
        Mix_Chunk* chunk = nullptr; // null when released (decoded again on the next SoundId) or silent
    };
    struct Id {
        std::string sound; // folded name
        int32_t volume = 100;
        ADAudioDevice::Play play;
    };

    // Reads and decodes a sound file; false when it is missing or no sound the mixer knows.
    bool Decode(Sound& sound);
    void FreeSound(Sound& sound);
    void DropIds(const std::string& key);
    Id* FindId(int32_t id);
    int MixerVolume(int32_t volume) const;
    // The name of a sound file as the file system is asked for it: beside the set file when it is
    // there, else from the data root.
    std::string SoundFileName(const std::string& file) const;

    bool deviceOpen = false;
    bool muted = false;
    void* context = nullptr;
    ADBaseFileSystem* fileSystem = nullptr;
    std::string setFolder;               // folder of the latest set file, with a trailing backslash
    std::map<std::string, Sound> sounds; // folded name -> sound
    std::unordered_map<int32_t, Id> ids;
    int32_t lastId = 0;
};
