// One frame of a problem screen's drawing: 500 freehand strokes, 10 text objects and an answer
// table drawn onto a 640x480 frame, beside a plain copy of a 640x480x4 frame in the same run.
// "Steady" frames have unchanged marks (the pupil only looks); "Growing" frames add one point to a
// stroke each time, as while the pupil draws; "Repaint" frames move the first stroke, which paints
// all the marks again (the worst case: a copy, a removal or a move).
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "ADDeviceContext.h"
#include "ADDrawEngine.h"

namespace {

constexpr int32_t kWidth = 640;
constexpr int32_t kHeight = 480;

struct Scene {
    ADDrawEngine engine;
    std::vector<uint32_t> frame = std::vector<uint32_t>(static_cast<size_t>(kWidth) * kHeight, 0xE0F0F0);
    std::vector<uint32_t> background = frame;
    std::unique_ptr<ADDeviceContext> dc = ADCreateDeviceContext(frame.data(), kWidth, kHeight, kWidth * 4);
    ADBaseDrawStroke* last = nullptr;

    Scene() {
        uint32_t seed = 12345;
        auto next = [&seed](uint32_t range) {
            seed = seed * 1103515245u + 12345u;
            return static_cast<int32_t>((seed >> 16) % range);
        };
        for (int i = 0; i < 500; ++i) {
            last = engine.MakeStroke();
            int32_t x = next(kWidth);
            int32_t y = next(kHeight);
            for (int p = 0; p < 20; ++p) {
                last->AddPoint(x, y);
                x += next(13) - 6;
                y += next(13) - 6;
            }
            engine.Add(last);
        }
        for (int i = 0; i < 10; ++i) {
            ADBaseDrawText* text = engine.MakeText();
            text->SetTextStyled(20 + (i % 2) * 300, 40 + i * 40, nullptr, "Hvor lang er siden a i trekanten?",
                                18, 0x000000);
            engine.Add(text);
        }
        ADBaseInputGrid* grid = engine.MakeGrid();
        grid->SetUpGrid(400, 300, 200, 100, 2, 3, 0);
        for (int32_t r = 0; r < 3; ++r) {
            grid->SetCellText(0, r, std::string(1, static_cast<char>('a' + r)) + ".");
            grid->StyleCell(0, r, 19, 0x000000, 0x800000, CK_FIXED);
            grid->SetCellText(1, r, std::to_string(12 * (r + 1)));
        }
        engine.Add(grid);
    }

    void Frame() {
        std::memcpy(frame.data(), background.data(), frame.size() * 4);
        engine.Draw(dc.get(), 0, 0);
    }
};

void FrameCopy(benchmark::State& state) {
    std::vector<uint32_t> from(static_cast<size_t>(kWidth) * kHeight, 0x123456);
    std::vector<uint32_t> to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * 4);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FrameCopy)->Unit(benchmark::kMicrosecond);

void DrawingSteady(benchmark::State& state) {
    Scene scene;
    scene.Frame(); // the marks are painted once
    for (auto _ : state) {
        scene.Frame();
        benchmark::DoNotOptimize(scene.frame.data());
    }
}
BENCHMARK(DrawingSteady)->Unit(benchmark::kMicrosecond);

void DrawingGrowing(benchmark::State& state) {
    Scene scene;
    int32_t x = 100;
    for (auto _ : state) {
        scene.last->AddPoint(x, 200);
        x = x < 600 ? x + 1 : 100;
        scene.Frame();
        benchmark::DoNotOptimize(scene.frame.data());
    }
}
BENCHMARK(DrawingGrowing)->Unit(benchmark::kMicrosecond);

void DrawingRepaint(benchmark::State& state) {
    Scene scene;
    ADBaseDrawObject* first = scene.engine.ObjectAt(0);
    int32_t step = 1;
    for (auto _ : state) {
        first->MoveBy(step, 0);
        step = -step;
        scene.Frame();
        benchmark::DoNotOptimize(scene.frame.data());
    }
}
BENCHMARK(DrawingRepaint)->Unit(benchmark::kMicrosecond);

} // namespace
