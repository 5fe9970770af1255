// libFuzzer target for the level's readers. The input's first byte says which file of a small level
// the rest of it stands for: its low seven bits modulo 6 ('0' the level file, '1' the tiles file, '2'
// the ground file, '3' the character list, '4' the player file, '5' the palette). The level is then
// loaded, played for a few steps with keys held and drawn, and, when the byte's top bit is set, saved.
// One file an input keeps an input to one level's work; saving, which costs several loads, runs on
// only a part of the inputs, so that the readers get most of the time.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../tests/StageFakes.h"
#include "ADStagework.h"

namespace {
const char* const kLevel = "[LevelData]\nVollo=p.txt\nGround=g.txt\nCharacters=pal.txt\nPlanes=2\n"
                           "[Plane2]\nCharacters=c.txt\nTiles=t.txt\n[Overlay]\nLivesFileName=l.bmp\n";
const char* const kNames[] = {"L.txt", "t.txt", "g.txt", "c.txt", "p.txt", "pal.txt"};
constexpr size_t kRoles = sizeof(kNames) / sizeof(kNames[0]);

// The level's host: hands out stand-in characters and pictures and takes them back.
bool Host(void*, int32_t message, int32_t param1, void* param2) {
    auto* result = static_cast<ObtainResult*>(param2);
    switch (message) {
    case HM_OBTAIN_BY_TYPE:
        if (param1 != TYPE_CHARACTER) {
            return false;
        }
        result->ok = true;
        result->object = new FakeCharacter();
        return true;
    case HM_OBTAIN_IMAGE:
        result->ok = true;
        result->object = new FakePicture();
        return true;
    case HM_RETURN_IMAGE:
        delete static_cast<FakePicture*>(static_cast<ADBaseGE256*>(param2));
        return true;
    case HM_RETURN_BY_TYPE:
        delete static_cast<FakeCharacter*>(static_cast<ADBaseCharacter*>(param2));
        return true;
    default:
        return false;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    // Every input starts from the same clock and keys, so that a finding replays as it was found.
    ADUseVirtualClock(true, 100000);
    ADClearKeyStates();
    WritableFiles files;
    files.files["L.txt"] = kLevel;
    files.files["p.txt"] = "[Vollo]\nCharacters=vollo.chr\n";
    files.files["c.txt"] = "[Characters]\nA=a\n[A]\nFileName=thing.chr\nX=100\nY=300\nType=30\n";
    files.files["vollo.chr"] = "Move:0,1,0,0\n";
    files.files["thing.chr"] = "Move:0,1,0,0\n";
    const bool save = (data[0] & 0x80) != 0;
    files.files[kNames[(data[0] & 0x7F) % kRoles]] =
        std::string(reinterpret_cast<const char*>(data) + 1, size - 1);
    FakeScreen screen;
    RecordingSound sound;
    FakeUser user;
    ADStagework level;
    level.SetHostCallback(&Host, nullptr);
    if (!level.StartLevel(nullptr, "L.txt", nullptr, &screen, nullptr, nullptr, &files, &sound, &user)) {
        __builtin_trap(); // the level file exists
    }
    ADSetKeyState(VK_RIGHT, true);
    ADSetKeyState(VK_UP, size % 2 == 1);
    for (int i = 0; i < 8; ++i) {
        ADAdvanceVirtualClock(40);
        level.LevelTick();
    }
    if (save) {
        char saved[] = "S.txt";
        level.HandleMessage(SW_SAVE_LEVEL, 0, saved);
    }
    level.DrawFrame();
    level.StopLevel();
    return 0;
}
