// libFuzzer target for the level's readers: the input stands in turn for the level file, the tiles
// file, the ground file, the character list, the player file and the palette of a small level, which
// is then loaded, played for a few steps with keys held, saved and drawn.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../tests/StageFakes.h"
#include "ADStagework.h"

namespace {
const char* const kLevel = "[LevelData]\nVollo=p.txt\nGround=g.txt\nCharacters=pal.txt\nPlanes=2\n"
                           "[Plane2]\nCharacters=c.txt\nTiles=t.txt\n[Overlay]\nLivesFileName=l.bmp\n";
const char* const kNames[] = {"L.txt", "t.txt", "g.txt", "c.txt", "p.txt", "pal.txt"};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const char* name : kNames) {
        Stage stage;
        stage.files.files["L.txt"] = kLevel;
        stage.files.files["p.txt"] = "[Vollo]\nCharacters=vollo.chr\n";
        stage.files.files["c.txt"] = "[Characters]\nA=a\n[A]\nFileName=thing.chr\nX=100\nY=300\nType=30\n";
        stage.files.files[name] = bytes;
        ADStagework level;
        level.SetHostCallback(&Stage::Host, &stage);
        if (!level.StartLevel(nullptr, "L.txt", nullptr, &stage.screen, nullptr, nullptr, &stage.files,
                              &stage.sound, &stage.user)) {
            __builtin_trap(); // the level file exists
        }
        ADSetKeyState(VK_RIGHT, true);
        ADSetKeyState(VK_UP, size % 2 == 1);
        for (int i = 0; i < 8; ++i) {
            ADAdvanceVirtualClock(40);
            level.LevelTick();
        }
        char saved[] = "S.txt";
        level.HandleMessage(SW_SAVE_LEVEL, 0, saved);
        level.DrawFrame();
        level.StopLevel();
    }
    return 0;
}
