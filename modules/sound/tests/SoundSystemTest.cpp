// The sound system under SDL's dummy audio driver, which plays in real time without being heard.
#include <gtest/gtest.h>

#include <SDL_mixer.h>
#include <chrono>
#include <cstdlib>
#include <map>
#include <thread>

#include "ADBaseFileSystem.h"
#include "ADSoundSystem.h"
#include "MemoryFileSystem.h"
#include "OggEncoder.h"

namespace {

using namespace std::chrono_literals;

// A 16-bit mono PCM WAV file of a square wave lasting the given time.
std::string MakeWav(int milliseconds) {
    constexpr uint32_t kRate = 22050;
    // For example, 100 ms gives 22050 * 100 / 1000 = 2205 samples, so dataBytes is 4410.
    const uint32_t samples = kRate * static_cast<uint32_t>(milliseconds) / 1000;
    const uint32_t dataBytes = samples * 2;
    std::string wav;
    // RIFF fields are little-endian, so the lowest byte is written first.
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            wav += static_cast<char>((v >> (8 * i)) & 0xFF);
        }
    };
    auto put16 = [&](uint16_t v) {
        wav += static_cast<char>(v & 0xFF);
        wav += static_cast<char>(v >> 8);
    };
    wav += "RIFF";
    // The RIFF size counts everything after this field: 4 bytes of "WAVE", 24 for the fmt chunk
    // with its header, and 8 for the data header make 36, plus the sample bytes.
    put32(36 + dataBytes);
    wav += "WAVEfmt ";
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(kRate);
    // The byte rate is the sample rate times 2 bytes per mono 16-bit sample; block align 2 and 16
    // bits follow.
    put32(kRate * 2);
    put16(2);
    put16(16);
    wav += "data";
    put32(dataBytes);
    for (uint32_t i = 0; i < samples; ++i) {
        // The samples switch between +0x2000 and 0xE000 (−0x2000 as signed 16-bit) every 50
        // samples, a 100-sample period of 220.5 Hz at 22050 Hz.
        put16((i / 50) % 2 == 0 ? 0x2000 : 0xE000);
    }
    return wav;
}

// Game data held in memory; names compare exactly, which is all these tests need.

// Waits for a condition, giving up after a generous limit so a fault fails instead of hanging.
template <class Condition> bool WaitFor(Condition condition, std::chrono::milliseconds limit = 5s) {
    // The deadline is fixed once. A condition that is already true returns at once, and false
    // comes back only after the deadline has passed with the condition still unmet.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

class SoundSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        data.files["Testsound.wav"] = MakeWav(100);
        data.files["Sounds\\Long.wav"] = MakeWav(3000);
        data.files["Sounds\\Tick.wav"] = MakeWav(40);
        // The file starts like a WAV but cannot be decoded, which gives the failure path for
        // AddSound.
        data.files["Sounds\\Broken.wav"] = "RIFF but nothing a mixer could decode";
        ASSERT_TRUE(sound.Audible()) << "tests run with SDL_AUDIODRIVER=dummy";
        // Loading with no set file hands the sound system its file system, which every later
        // AddSound reads through.
        ASSERT_TRUE(sound.LoadSounds(this, &data, ""));
    }

    // Channels that are playing and the volume of each.
    static std::vector<int> PlayingVolumes() {
        std::vector<int> volumes;
        // Passing −1 only asks for the current channel count, and Mix_Volume with −1 only reads
        // the volume; neither changes anything.
        for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
            if (Mix_Playing(channel) != 0) {
                volumes.push_back(Mix_Volume(channel, -1));
            }
        }
        return volumes;
    }

    MemoryFileSystem data;
    ADSoundSystem sound;
};

TEST_F(SoundSystemTest, GivesIdsForKnownNamesOnly) {
    ASSERT_TRUE(sound.AddSound("Sound", "Testsound.wav"));
    const int32_t first = sound.SoundId("Sound", 100);
    // The same name in other case finds the same sound, yet gives a separate id, because an id
    // stands for one sound at one volume.
    const int32_t second = sound.SoundId("SOUND", 80);
    EXPECT_GT(first, 0);
    EXPECT_GT(second, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(sound.SoundId("Other", 100), -1);

    EXPECT_FALSE(sound.AddSound("Missing", "Nowhere.wav"));
    EXPECT_FALSE(sound.AddSound("Broken", "Sounds\\Broken.wav"));
    // An empty name is refused even when the file is fine.
    EXPECT_FALSE(sound.AddSound("", "Testsound.wav"));
    EXPECT_EQ(sound.SoundId("Broken", 100), -1);

    // Unknown ids are refused quietly.
    for (int32_t id : {-1, 0, 9999}) {
        EXPECT_FALSE(sound.Play(id, 100, false));
        EXPECT_FALSE(sound.IsPlaying(id));
        sound.Stop(id);
        sound.SetVolume(id, 50);
        sound.FreeId(id);
        sound.ReleaseSound(id);
    }
}

TEST_F(SoundSystemTest, PlaysOggVorbisAsWellAsWav) {
    data.files["Sounds\\Tone.ogg"] = MakeOggTone(150);
    ASSERT_FALSE(data.files["Sounds\\Tone.ogg"].empty());
    ASSERT_TRUE(sound.AddSound("Tone", "Sounds\\Tone.ogg"));
    const int32_t id = sound.SoundId("Tone", 100);
    ASSERT_TRUE(sound.Play(id, 100, false));
    EXPECT_TRUE(sound.IsPlaying(id));
    EXPECT_TRUE(WaitFor([&] { return !sound.IsPlaying(id); }));
}

TEST_F(SoundSystemTest, AShortSoundStopsPlayingByItself) {
    ASSERT_TRUE(sound.AddSound("Sound", "Testsound.wav"));
    const int32_t id = sound.SoundId("Sound", 100);
    ASSERT_TRUE(sound.Play(id, 100, false));
    EXPECT_TRUE(sound.IsPlaying(id));
    EXPECT_TRUE(WaitFor([&] { return !sound.IsPlaying(id); }));
}

TEST_F(SoundSystemTest, ALoopedSoundPlaysUntilStopped) {
    ASSERT_TRUE(sound.AddSound("Tick", "Sounds\\Tick.wav"));
    const int32_t id = sound.SoundId("Tick", 100);
    ASSERT_TRUE(sound.Play(id, 100, true));
    // Many times the sound's own length.
    std::this_thread::sleep_for(400ms);
    EXPECT_TRUE(sound.IsPlaying(id));
    sound.Stop(id);
    EXPECT_FALSE(sound.IsPlaying(id));
    // Stopping frees the channel, so no channel is left playing.
    EXPECT_TRUE(PlayingVolumes().empty());
}

TEST_F(SoundSystemTest, PlayingAnIdAgainRestartsItOnOneChannel) {
    ASSERT_TRUE(sound.AddSound("Step", "Sounds\\Long.wav"));
    const int32_t id = sound.SoundId("Step", 100);
    ASSERT_TRUE(sound.Play(id, 100, false));
    // The second Play restarts on the same channel, so one channel plays at 60 * 128 / 100 = 76.
    ASSERT_TRUE(sound.Play(id, 60, false));
    EXPECT_EQ(PlayingVolumes(), std::vector<int>{60 * MIX_MAX_VOLUME / 100});
    sound.Stop(id);
    EXPECT_TRUE(PlayingVolumes().empty());
}

TEST_F(SoundSystemTest, StopAllEndsEveryPlay) {
    ASSERT_TRUE(sound.AddSound("Long", "Sounds\\Long.wav"));
    ASSERT_TRUE(sound.AddSound("Tick", "Sounds\\Tick.wav"));
    const int32_t a = sound.SoundId("Long", 100);
    const int32_t b = sound.SoundId("Tick", 100);
    ASSERT_TRUE(sound.Play(a, 100, false));
    ASSERT_TRUE(sound.Play(b, 100, true));
    EXPECT_TRUE(sound.IsPlaying(a));
    EXPECT_TRUE(sound.IsPlaying(b));
    sound.StopAll();
    EXPECT_FALSE(sound.IsPlaying(a));
    EXPECT_FALSE(sound.IsPlaying(b));
    // The ids stay usable.
    EXPECT_TRUE(sound.Play(a, 100, false));
    EXPECT_TRUE(sound.IsPlaying(a));
}

TEST_F(SoundSystemTest, MutedSoundsAreSilentButStillRunAndEnd) {
    ASSERT_TRUE(sound.AddSound("Sound", "Testsound.wav"));
    ASSERT_TRUE(sound.AddSound("Long", "Sounds\\Long.wav"));
    const int32_t longId = sound.SoundId("Long", 100);
    ASSERT_TRUE(sound.Play(longId, 80, true));

    sound.SetMuted(1);
    // The looped sound keeps its channel, now at volume 0.
    EXPECT_EQ(PlayingVolumes(), std::vector<int>{0});
    const int32_t id = sound.SoundId("Sound", 100);
    ASSERT_TRUE(sound.Play(id, 100, false));
    EXPECT_TRUE(sound.IsPlaying(id));
    EXPECT_EQ(PlayingVolumes(), (std::vector<int>{0, 0}));
    // A muted play still ends on its own.
    EXPECT_TRUE(WaitFor([&] { return !sound.IsPlaying(id); }));

    // SetVolume while muted is remembered for when sound comes back.
    sound.SetVolume(longId, 50);
    EXPECT_EQ(PlayingVolumes(), std::vector<int>{0});
    sound.SetMuted(0);
    // The remembered volume 50 comes back as 50 * 128 / 100 = 64.
    EXPECT_EQ(PlayingVolumes(), std::vector<int>{50 * MIX_MAX_VOLUME / 100});
}

TEST_F(SoundSystemTest, ReadsASoundSetFileBesideItsSoundsOrFromTheRoot) {
    // Step.wav is found beside the set file in Levels\Level1, while Sounds\Long.wav is found from
    // the root; the lines end in CRLF.
    data.files["Levels\\Level1\\Sounds.ini"] = "[Sounds]\r\nStep=Step.wav\r\nAmbient=Sounds\\Long.wav\r\n";
    data.files["Levels\\Level1\\Step.wav"] = MakeWav(50);
    ASSERT_TRUE(sound.LoadSounds(this, &data, "Levels\\Level1\\Sounds.ini"));
    EXPECT_GT(sound.SoundId("Step", 100), 0);
    // The lower-case lookup works because names are folded.
    EXPECT_GT(sound.SoundId("ambient", 100), 0);

    // A set with a sound that cannot be read keeps the others and reports the failure.
    data.files["Bad.ini"] = "[Sounds]\nGone=Gone.wav\nTick=Sounds\\Tick.wav\n";
    // This set uses LF endings; Gone.wav does not exist, so the load reports false.
    EXPECT_FALSE(sound.LoadSounds(this, &data, "Bad.ini"));
    EXPECT_GT(sound.SoundId("Tick", 100), 0);
    EXPECT_EQ(sound.SoundId("Gone", 100), -1);

    EXPECT_FALSE(sound.LoadSounds(this, &data, "Missing.ini"));
    // Loading without a file system is refused.
    EXPECT_FALSE(sound.LoadSounds(this, nullptr, ""));
}

TEST_F(SoundSystemTest, ClearRemoveSoundAndReleaseSoundForgetWhatTheyShould) {
    ASSERT_TRUE(sound.AddSound("Long", "Sounds\\Long.wav"));
    ASSERT_TRUE(sound.AddSound("Tick", "Sounds\\Tick.wav"));
    const int32_t longId = sound.SoundId("Long", 100);
    ASSERT_TRUE(sound.Play(longId, 100, false));

    // Releasing an id stops it; the name stays and gives new ids.
    sound.ReleaseSound(longId);
    EXPECT_FALSE(sound.IsPlaying(longId));
    // A released id is gone and can no longer play.
    EXPECT_FALSE(sound.Play(longId, 100, false));
    const int32_t again = sound.SoundId("Long", 100);
    ASSERT_GT(again, 0);
    EXPECT_TRUE(sound.Play(again, 100, false));

    // Removing a name stops and drops its ids.
    sound.RemoveSound("LONG");
    EXPECT_FALSE(sound.IsPlaying(again));
    EXPECT_FALSE(sound.Play(again, 100, false));
    EXPECT_EQ(sound.SoundId("Long", 100), -1);
    EXPECT_GT(sound.SoundId("Tick", 100), 0);

    const int32_t tick = sound.SoundId("Tick", 100);
    ASSERT_TRUE(sound.Play(tick, 100, true));
    // Clear stops every play and forgets every name.
    sound.Clear();
    EXPECT_FALSE(sound.IsPlaying(tick));
    EXPECT_EQ(sound.SoundId("Tick", 100), -1);
    EXPECT_TRUE(PlayingVolumes().empty());
}

TEST_F(SoundSystemTest, TheSettingsDialogSoundTestRunsToItsEnd) {
    // Goes through the base interface in the order a settings dialog uses; the cap of 500 polls of
    // 10 ms gives 5 s.
    ADBaseSound& base = sound;
    ASSERT_TRUE(base.LoadSounds(this, &data, ""));
    ASSERT_TRUE(base.AddSound("Sound", "Testsound.wav"));
    const int32_t id = base.SoundId("Sound", 100);
    ASSERT_TRUE(base.Play(id, 100, false));
    int polls = 0;
    while (base.IsPlaying(id) && polls < 500) {
        std::this_thread::sleep_for(10ms);
        ++polls;
    }
    EXPECT_LT(polls, 500);
    base.Stop(id);
    base.ReleaseSound(id);
    base.RemoveSound("Sound");
    EXPECT_EQ(base.SoundId("Sound", 100), -1);
}

TEST(SoundSystemDevice, TwoObjectsShareTheDeviceWithoutStoppingEachOther) {
    MemoryFileSystem data;
    data.files["a.wav"] = MakeWav(3000);
    // The first object lives on the heap so that it can be deleted while the second is mid-play.
    auto* first = new ADSoundSystem();
    ADSoundSystem second;
    ASSERT_TRUE(second.LoadSounds(nullptr, &data, ""));
    ASSERT_TRUE(second.AddSound("A", "a.wav"));
    const int32_t id = second.SoundId("A", 100);
    ASSERT_TRUE(second.Play(id, 100, false));
    first->StopAll();
    delete first;
    EXPECT_TRUE(second.IsPlaying(id));
}

TEST(SoundSystemDevice, FallsBackToTheDummyDriverAndSaysSoOnce) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // The value is copied because setenv may invalidate the pointer getenv returned.
    const std::string saved = before != nullptr ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    {
        ADSoundSystem first;
        EXPECT_TRUE(first.Audible());
    }
    {
        ADSoundSystem second;
        EXPECT_TRUE(second.Audible());
    }
    const std::string said = testing::internal::GetCapturedStderr();
    // The environment is restored before the checks, so later tests see the driver as before.
    if (before != nullptr) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    EXPECT_NE(said.find("Sound: no audio device"), std::string::npos) << said;
    // The first and last "Sound:" being at the same spot means the message was printed only once
    // across both objects.
    EXPECT_EQ(said.find("Sound:"), said.rfind("Sound:")) << said;
}

} // namespace
