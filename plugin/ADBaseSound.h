#pragma once
// The sound system (5001): named sounds read through the file system, played by id.
#include <cstdint>
#include <string>

#include "ADPluginObject.h"

class ADBaseFileSystem;

class ADBaseSound : public ADPluginObject {
public:
    virtual void SetMuted(int32_t /*muted*/) {}
    virtual void Clear() {}
    // Starts a sound set for a context; an empty set file name starts an empty set. The set file is
    // INI text: section "Sounds", name=sound file.
    virtual bool LoadSounds(void* /*context*/, ADBaseFileSystem* /*files*/, const std::string& /*setFile*/) {
        return false;
    }
    virtual bool AddSound(const std::string& /*name*/, const std::string& /*file*/) { return false; }
    // An id for playing the named sound at a volume (0 to 100); -1 when there is no such sound.
    virtual int32_t SoundId(const std::string& /*name*/, int32_t /*volume*/) { return -1; }
    virtual bool Play(int32_t /*id*/, int32_t /*volume*/, bool /*loop*/) { return false; }
    virtual bool IsPlaying(int32_t /*id*/) { return false; }
    virtual void Stop(int32_t /*id*/) {}
    virtual void StopAll() {}
    virtual void SetVolume(int32_t /*id*/, int32_t /*volume*/) {}
    virtual void FreeId(int32_t /*id*/) {}
    virtual void ReleaseSound(int32_t /*id*/) {}
    virtual void RemoveSound(const std::string& /*name*/) {}

protected:
    ~ADBaseSound() = default;
};
