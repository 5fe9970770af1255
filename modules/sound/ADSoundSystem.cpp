/*
 * Plays named sounds for the game through the shared ADAudioDevice. sounds maps each lower-cased
 * name to its file and decoded chunk; ids maps numbers handed out by SoundId to a sound key, a 0
 * to 100 volume and the current play. LoadSounds fills sounds from the [Sounds] section of a set
 * file through AddSound. Play, Stop and SetVolume then act on an id's play handle. With no device,
 * files are checked but never decoded, and plays end at once, so callers still see success.
 */
#include "ADSoundSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>

#include "ADBaseFileSystem.h"
#include "ADIniTable.h"
#include "Encoding.h"
#include "HostMessages.h"

ADSoundSystem::ADSoundSystem() {
    typeId = TYPE_SOUND;
    // Whether the device opened is fixed for this object's life.
    deviceOpen = ADAudioDevice::Acquire();
}

ADSoundSystem::~ADSoundSystem() {
    // Chunks are freed while this object still holds the device, before Release can close it.
    Clear();
    ADAudioDevice::Release();
}

int ADSoundSystem::MixerVolume(int32_t volume) const {
    if (muted) {
        return 0;
    }
    // 0..100 maps onto 0..MIX_MAX_VOLUME (128): 50 gives 64, and 150 is clamped to 100 and gives
    // 128.
    return std::clamp(volume, 0, 100) * MIX_MAX_VOLUME / 100;
}

ADSoundSystem::Id* ADSoundSystem::FindId(int32_t id) {
    const auto found = ids.find(id);
    return found == ids.end() ? nullptr : &found->second;
}

void ADSoundSystem::SetMuted(int32_t mute) {
    muted = mute != 0;
    for (auto& [number, id] : ids) {
        // Ids with no current play are skipped by the device, because their handles own no
        // channel.
        ADAudioDevice::SetVolume(id.play, MixerVolume(id.volume));
    }
}

void ADSoundSystem::Clear() {
    for (auto& [number, id] : ids) {
        ADAudioDevice::Stop(id.play);
    }
    ids.clear();
    for (auto& [key, sound] : sounds) {
        FreeSound(sound);
    }
    sounds.clear();
}

std::string ADSoundSystem::SoundFileName(const std::string& file) const {
    // A file next to the set file wins. For a set "snd\set.ini", "a.wav" becomes "snd\a.wav" when
    // that exists, and otherwise stays as given.
    if (!setFolder.empty() && fileSystem->FileExists(setFolder + file)) {
        return setFolder + file;
    }
    return file;
}

bool ADSoundSystem::LoadSounds(void* soundContext, ADBaseFileSystem* files, const std::string& setFile) {
    // The context, file system and folder are reset even when loading then fails; sounds already
    // added stay.
    context = soundContext;
    fileSystem = files;
    setFolder.clear();
    if (files == nullptr) {
        return false;
    }
    if (setFile.empty()) {
        // An empty set name loads nothing and still succeeds, leaving AddSound usable.
        return true;
    }
    const std::optional<std::string> bytes = ADReadGameFile(files, setFile);
    if (!bytes) {
        return false;
    }
    const ADIniTable table(*bytes);
    const size_t slash = setFile.find_last_of("\\/");
    if (slash != std::string::npos) {
        setFolder = setFile.substr(0, slash + 1);
    }
    // A sound that cannot be read is left out; the rest of the set still plays.
    bool all = true;
    for (const std::string& name : table.SectionKeys("Sounds")) {
        // AddSound is called before `&& all`, so one failure does not stop the later names from
        // loading.
        all = AddSound(name, table.ReadString("Sounds", name, "")) && all;
    }
    return all;
}

bool ADSoundSystem::Decode(Sound& sound) {
    if (fileSystem == nullptr) {
        return false;
    }
    // With the device closed, opening the file is the only check, and the chunk stays null.
    ADStream* stream = fileSystem->OpenFile(sound.file);
    if (stream == nullptr) {
        return false;
    }
    bool ok = true;
    if (deviceOpen) {
        const std::string& bytes = stream->Bytes();
        SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // The RWops only borrows the stream's bytes and is freed by the load itself (the 1), so
        // the stream may be closed only after this line.
        sound.chunk = source != nullptr ? Mix_LoadWAV_RW(source, 1) : nullptr;
        ok = sound.chunk != nullptr;
    }
    fileSystem->CloseFile(stream);
    return ok;
}

void ADSoundSystem::FreeSound(Sound& sound) {
    if (sound.chunk != nullptr) {
        // The pointer is cleared so a second free does nothing and SoundId sees that the sound
        // needs decoding again.
        Mix_FreeChunk(sound.chunk);
        sound.chunk = nullptr;
    }
}

bool ADSoundSystem::AddSound(const std::string& name, const std::string& file) {
    if (name.empty() || file.empty() || fileSystem == nullptr) {
        return false;
    }
    Sound sound{SoundFileName(file), nullptr};
    // A file that fails to decode leaves any existing sound of that name untouched.
    if (!Decode(sound)) {
        return false;
    }
    // Names are compared lower-cased in CP1252, so "Bell" and "BELL" are the same sound.
    const std::string key = Cp1252ToLower(name);
    auto found = sounds.find(key);
    if (found != sounds.end()) {
        // Ids of the name keep working and play the new sound from now on.
        for (auto& [number, id] : ids) {
            if (id.sound == key) {
                ADAudioDevice::Stop(id.play);
            }
        }
        FreeSound(found->second);
        // The old chunk is freed before the new one takes its place; the stopped ids now refer to
        // the new sound.
        found->second = sound;
    } else {
        sounds.emplace(key, sound);
    }
    return true;
}

int32_t ADSoundSystem::SoundId(const std::string& name, int32_t volume) {
    const std::string key = Cp1252ToLower(name);
    auto found = sounds.find(key);
    if (found == sounds.end()) {
        return -1;
    }
    // A chunk freed by ReleaseSound is decoded again here. If that fails, no id is made.
    if (deviceOpen && found->second.chunk == nullptr && !Decode(found->second)) {
        return -1;
    }
    // Numbers start at 1 and are not handed out twice, so -1 stays free to mean failure.
    const int32_t number = ++lastId;
    ids.emplace(number, Id{key, std::clamp(volume, 0, 100), {}});
    return number;
}

bool ADSoundSystem::Play(int32_t number, int32_t volume, bool loop) {
    Id* id = FindId(number);
    if (id == nullptr) {
        return false;
    }
    id->volume = std::clamp(volume, 0, 100);
    // Each id has at most one play: any earlier play of it stops before the next one starts.
    ADAudioDevice::Stop(id->play);
    id->play = {};
    if (!deviceOpen) {
        // No device: the play ends at once, as a silent sound would.
        return true;
    }
    const auto sound = sounds.find(id->sound);
    if (sound == sounds.end() || sound->second.chunk == nullptr) {
        return false;
    }
    id->play = ADAudioDevice::Start(sound->second.chunk, MixerVolume(id->volume), loop);
    // True only when the device found a channel for the play.
    return id->play.channel >= 0;
}

bool ADSoundSystem::IsPlaying(int32_t number) {
    const Id* id = FindId(number);
    return id != nullptr && ADAudioDevice::IsPlaying(id->play);
}

void ADSoundSystem::Stop(int32_t number) {
    if (Id* id = FindId(number)) {
        ADAudioDevice::Stop(id->play);
        id->play = {};
    }
}

void ADSoundSystem::StopAll() {
    for (auto& [number, id] : ids) {
        ADAudioDevice::Stop(id.play);
        id.play = {};
    }
}

void ADSoundSystem::SetVolume(int32_t number, int32_t volume) {
    if (Id* id = FindId(number)) {
        id->volume = std::clamp(volume, 0, 100);
        ADAudioDevice::SetVolume(id->play, MixerVolume(id->volume));
    }
}

void ADSoundSystem::FreeId(int32_t number) {
    if (Id* id = FindId(number)) {
        ADAudioDevice::Stop(id->play);
        // The play is stopped before the entry is erased, so no channel keeps sounding for a
        // number that no longer exists.
        ids.erase(number);
    }
}

void ADSoundSystem::ReleaseSound(int32_t number) {
    Id* id = FindId(number);
    if (id == nullptr) {
        return;
    }
    // The key is copied because FreeId erases the entry that id points to.
    const std::string key = id->sound;
    FreeId(number);
    // The decoded samples go when no id uses them any more; the name stays and decodes again on
    // the next SoundId.
    const bool used =
        std::any_of(ids.begin(), ids.end(), [&](const auto& entry) { return entry.second.sound == key; });
    auto sound = sounds.find(key);
    if (!used && sound != sounds.end()) {
        FreeSound(sound->second);
    }
}

void ADSoundSystem::DropIds(const std::string& key) {
    for (auto it = ids.begin(); it != ids.end();) {
        if (it->second.sound == key) {
            ADAudioDevice::Stop(it->second.play);
            // erase returns the next entry, so the loop moves on without touching the erased one.
            it = ids.erase(it);
        } else {
            ++it;
        }
    }
}

void ADSoundSystem::RemoveSound(const std::string& name) {
    const std::string key = Cp1252ToLower(name);
    auto found = sounds.find(key);
    if (found == sounds.end()) {
        return;
    }
    // Ids go first, so none keeps playing a chunk that is about to be freed; afterwards SoundId
    // returns -1 for the name.
    DropIds(key);
    FreeSound(found->second);
    sounds.erase(found);
}
