// One 640 x 480 frame as the game composes it, and its Present alone, beside a plain copy of the same
// number of bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "ADFrameRatio.h"
#include "ADScreenEngine.h"
#include "ScreenFakes.h"

namespace {

// A view that drops every frame; DoNotOptimize keeps the pointer in use.
class NullView final : public ADGameView {
public:
    void ShowFrame(const uint32_t* pixels, int32_t, int32_t, int32_t) override {
        benchmark::DoNotOptimize(pixels);
    }
};

// 96 x 64 with a transparent (index 11) border and hole, like a sprite.
FakePicture MakeSprite(const std::vector<uint8_t>& table) {
    std::vector<std::vector<uint8_t>> rows(64, std::vector<uint8_t>(96));
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 96; ++x) {
            // The hole covers an 8-pixel border left and right, a 4-pixel border top and bottom,
            // and diagonal bands: at x = 16, y = 24, 2 + 3 = 5 falls in a band.
            const bool hole = x < 8 || x >= 88 || y < 4 || y >= 60 || (x / 8 + y / 8) % 5 == 0;
            // The other pixels take indices 16..215, so none equals the key 11.
            rows[y][x] = hole ? 11 : static_cast<uint8_t>(16 + (x + y) % 200);
        }
    }
    return FakePicture(96, rows, table.data());
}

std::vector<uint8_t> GreyTable() {
    std::vector<uint8_t> table(1024);
    for (int i = 0; i < 256; ++i) {
        // Entry i gets i in its first three bytes and a zero fourth byte.
        table[4 * i] = table[4 * i + 1] = table[4 * i + 2] = static_cast<uint8_t>(i);
    }
    return table;
}

void FrameOfPictureParts(benchmark::State& state) {
    const auto table = GreyTable();
    FakePicture sprite = MakeSprite(table);
    NullView view;
    ADScreenEngine engine;
    engine.OpenScreen(nullptr, &view, 640, 480, 8, 0, 1);
    engine.SetTransparentIndex(11);
    for (auto _ : state) {
        // No palette is ever selected, so Clear uses the fallback table, which the first drawn
        // sprite sets to the grey table.
        engine.Clear(254);
        for (int i = 0; i < 20; ++i) {
            // Some sprites run off the edge: i = 15 puts x at 555, and only 85 of the 96 columns
            // fit in 640.
            engine.DrawPicturePart((i * 37) % 560, (i * 53) % 420, 0, 0, &sprite, 96, 64);
        }
        engine.Present();
    }
    // Each iteration counts one whole 640 x 480 frame of 4-byte pixels, the same amount
    // PlainCopyOfOneFrame copies.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 640 * 480 * 4);
    ADReportFrameRatio(state, "<= 3x");
}
BENCHMARK(FrameOfPictureParts);

void FrameOfSurfaces(benchmark::State& state) {
    const auto table = GreyTable();
    FakePicture sprite = MakeSprite(table);
    NullView view;
    ADScreenEngine engine;
    engine.OpenScreen(nullptr, &view, 640, 480, 8, 0, 1);
    engine.SetTransparentIndex(11);
    // The surface is made after OpenScreen, since it would be null without a back surface. It is
    // declared after the engine, so it is destroyed first.
    std::unique_ptr<ADBaseDirectDrawSurface> surface(engine.CreateSurfaceFromPicture(&sprite));
    for (auto _ : state) {
        engine.Clear(254);
        for (int i = 0; i < 20; ++i) {
            engine.DrawSurface((i * 37) % 560, (i * 53) % 420, 0, 0, surface.get());
        }
        engine.Present();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 640 * 480 * 4);
}
BENCHMARK(FrameOfSurfaces);

// Present alone. The frame is composed once outside the timing; each iteration changes nothing
// (nothing drawn), draws the same sprite again (the comparison finds no change) or moves it (the
// changed rectangle goes to the view).
void Present(benchmark::State& state, int32_t moveBy) {
    NullView view;
    ADScreenEngine engine;
    engine.OpenScreen(nullptr, &view, 640, 480, 8, 0, 1);
    engine.SetTransparentIndex(11);
    engine.Clear(254);
    // The first Present keeps the cleared frame, so the timed calls compare against it.
    engine.Present();
    const auto table = GreyTable();
    FakePicture sprite = MakeSprite(table);
    int32_t x = 200;
    for (auto _ : state) {
        // Drawing is kept out of the timing; only Present is measured.
        state.PauseTiming();
        if (moveBy >= 0) {
            // With moveBy 0, x stays at 200, so the same sprite is drawn in the same place. With
            // moveBy 4, x alternates between 204 and 200.
            x = x == 200 ? 200 + moveBy : 200;
            engine.DrawPicturePart(x, 200, 0, 0, &sprite, 96, 64);
        }
        state.ResumeTiming();
        engine.Present();
    }
}

void PresentOfAFrameNobodyDrewOn(benchmark::State& state) {
    Present(state, -1);
}
BENCHMARK(PresentOfAFrameNobodyDrewOn);

void PresentOfTheSameFrameDrawnAgain(benchmark::State& state) {
    Present(state, 0);
}
BENCHMARK(PresentOfTheSameFrameDrawnAgain);

void PresentOfAMovedSprite(benchmark::State& state) {
    Present(state, 4);
}
BENCHMARK(PresentOfAMovedSprite);

void PlainCopyOfOneFrame(benchmark::State& state) {
    std::vector<uint32_t> from(640 * 480, 0x00123456);
    std::vector<uint32_t> to(640 * 480);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(to.data());
        // ClobberMemory keeps the copy from being dropped as a write nobody reads.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 640 * 480 * 4);
}
BENCHMARK(PlainCopyOfOneFrame);

} // namespace
