// One level step plus its frame through the real modules, on the shipped level filled up to three
// planes, 30 tiles in view, 10 active characters and 20 ground polygons for the player's sweeps; beside
// it a plain copy of one 640 x 480 frame of 32-bit pixels for scale. Run from the build folder:
//   VOLLO_BIN_DIR=build/bin SDL_AUDIODRIVER=dummy build/benchmarks/vollo_stagework_levelstep_benchmark
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "../tests/RealGame.h"
#include "ADBaseCharacter.h"
#include "ADFrameRatio.h"
#include "ADKeyState.h"
#include "ADStagework.h"
#include "ADTicks.h"

namespace {

// Counts the tiles on every plane that meet the camera rectangle, first mapping the camera's left
// and right into the plane's own x range through View. It serves both as the fill target below and
// as a reported counter.
int TilesInView(ADLevel& level) {
    int count = 0;
    for (int p = 0; p < level.parallax.Count(); ++p) {
        ADParallaxPage& page = *level.parallax.At(p);
        int32_t l = 0, r = 0;
        page.View(level.camera.left, level.camera.right, l, r);
        for (int i = 0; i < page.tiles.Count(); ++i) {
            count += page.tiles.At(i)->Meets(l, level.camera.top, r, level.camera.bottom) ? 1 : 0;
        }
    }
    return count;
}

void LevelStepAndFrame(benchmark::State& state) {
    RealGame game;
    // SetUp returns an empty string on success and a reason otherwise; the reason becomes the skip
    // message.
    const std::string why = game.SetUp();
    if (!why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    // With the virtual clock, each iteration advances time by exactly one step, however long the
    // tick really took.
    ADUseVirtualClock(true, 10000);
    ADStagework stagework;
    stagework.SetHostCallback(&RealGame::Callback, &game.handler);
    stagework.StartLevel(nullptr, "Levels\\Level1.txt", game.animations, game.screen, game.text, game.cache,
                         game.files, game.sound, &game.user);
    ADLevel& level = *stagework.Level();
    const int32_t startX = 1700;
    level.camera.Scroll(0, startX - 300);
    // More scenery, characters and ground where the player walks.
    const int32_t left = level.camera.left;
    // Adds tiles until 30 meet the view, cycling over planes 0 to 2, each with its own x base. 40
    // * i % 600 groups as (40 * i) % 600, so i = 16 lands at its base + 40.
    for (int i = 0; TilesInView(level) < 30; ++i) {
        level.parallax.At(i % 3)->tiles.Add("extra" + std::to_string(i), 106,
                                            (i % 3 == 0   ? left / 2
                                             : i % 3 == 1 ? left
                                                          : 2 * left) +
                                                40 * i % 600,
                                            300);
    }
    ADCharacterList& characters = level.parallax.At(1)->characters;
    for (int i = 0; i < 10; ++i) {
        ADLevelCharacter& c = characters.FindOrMake("bee" + std::to_string(i), "Levels\\Characters\\Bee.txt",
                                                    i, left + 60 * i, 60);
        c.moveType = 9;
        c.speedX = c.speedY = 6;
        c.type = 30;
        c.activated = true;
        c.PlaceBounds();
    }
    // Adds polygons until the level holds 20, each one 70 pixels right of the last with y 5
    // larger: i = 0 gives (left, 120), (left + 60, 120), (left + 90, 140).
    for (int i = 0; level.ground.Count() < 20; ++i) {
        ADGroundPolygon& p = level.ground.Add("extra" + std::to_string(i));
        p.type = 1;
        p.AddPoint(left + 70 * i, 120 + 5 * i);
        p.AddPoint(left + 70 * i + 60, 120 + 5 * i);
        p.AddPoint(left + 70 * i + 90, 140 + 5 * i);
        p.BuildPolygon();
    }
    ADSetKeyState(VK_RIGHT, true);
    int steps = 0;
    for (auto _ : state) {
        // Every 50 steps, outside the timed part, the player and the camera go back to the start,
        // so the walk to the right stays within the filled-up area.
        if (++steps % 50 == 0) {
            state.PauseTiming();
            level.player.x = startX;
            level.camera.ResetView();
            level.camera.Scroll(0, startX - 300);
            state.ResumeTiming();
        }
        // 40 equals ADVollo::kStepMs, so each tick finds a full step's time has passed.
        ADAdvanceVirtualClock(40);
        benchmark::DoNotOptimize(stagework.LevelTick());
    }
    state.counters["tiles_in_view"] = TilesInView(level);
    state.counters["polygons"] = level.ground.Count();
    ADReportFrameRatio(state, "<= 8x");
    ADClearKeyStates();
    stagework.StopLevel();
    ADUseVirtualClock(false);
    game.TearDown();
}
BENCHMARK(LevelStepAndFrame)->Unit(benchmark::kMicrosecond);

// The baseline copies one 640 x 480 frame of 4-byte pixels, 1,228,800 bytes per iteration.
void FrameMemcpy(benchmark::State& state) {
    std::vector<uint32_t> from(640 * 480, 0x336699);
    std::vector<uint32_t> to(640 * 480);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(to.data());
        // Together with DoNotOptimize, ClobberMemory keeps the compiler from dropping the copy as
        // unused.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FrameMemcpy)->Unit(benchmark::kMicrosecond);

} // namespace
