// Presenting a 640 x 480 frame on the game panel, without a window: what the panel does per presented
// frame (take the changed part, scale it into the panel's picture, copy the picture out as GTK asks),
// beside a plain copy of one frame. The panel's picture is an image surface here; in the game it is a
// surface similar to the window.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "ADScaledFrame.h"

namespace {

constexpr int32_t kPlayWidth = 640;
constexpr int32_t kPlayHeight = 480;

Cairo::RefPtr<Cairo::Surface> MemorySurface(int32_t width, int32_t height) {
    return Cairo::ImageSurface::create(Cairo::FORMAT_RGB24, width, height);
}

// Frames that alternate between two pictures inside changed, so every frame really differs there.
void Present(benchmark::State& state, int32_t panelWidth, int32_t panelHeight, const ADFrameRect& changed) {
    std::vector<uint32_t> frames[2] = {std::vector<uint32_t>(kPlayWidth * kPlayHeight, 0x00336699u),
                                       std::vector<uint32_t>(kPlayWidth * kPlayHeight, 0x00336699u)};
    for (int32_t y = changed.y; y < changed.y + changed.height; ++y) {
        for (int32_t x = changed.x; x < changed.x + changed.width; ++x) {
            frames[1][static_cast<size_t>(y) * kPlayWidth + x] = 0x00FFCC00u ^ static_cast<uint32_t>(x * y);
        }
    }
    ADScaledFrame panel(MemorySurface);
    auto window = Cairo::ImageSurface::create(Cairo::FORMAT_RGB24, panelWidth, panelHeight);
    auto cr = Cairo::Context::create(window);
    panel.Take(frames[0].data(), kPlayWidth, kPlayHeight, kPlayWidth * 4, {0, 0, kPlayWidth, kPlayHeight},
               panelWidth, panelHeight);
    panel.Paint(cr, panelWidth, panelHeight);
    size_t next = 1;
    for (auto _ : state) {
        const ADFrameRect part = panel.Take(frames[next].data(), kPlayWidth, kPlayHeight, kPlayWidth * 4,
                                            changed, panelWidth, panelHeight);
        // GTK draws only the damaged part of the window.
        cr->save();
        cr->rectangle(part.x, part.y, part.width, part.height);
        cr->clip();
        panel.Paint(cr, panelWidth, panelHeight);
        cr->restore();
        window->flush();
        next = 1 - next;
    }
}

void WholeFrameAtItsSize(benchmark::State& state) {
    Present(state, kPlayWidth, kPlayHeight, {0, 0, kPlayWidth, kPlayHeight});
}
BENCHMARK(WholeFrameAtItsSize);

void WholeFrameScaledTwice(benchmark::State& state) {
    Present(state, 2 * kPlayWidth, 2 * kPlayHeight, {0, 0, kPlayWidth, kPlayHeight});
}
BENCHMARK(WholeFrameScaledTwice);

// A sprite-sized change, as when one figure moves on a still screen.
void SmallChangeScaledTwice(benchmark::State& state) {
    Present(state, 2 * kPlayWidth, 2 * kPlayHeight, {300, 200, 96, 64});
}
BENCHMARK(SmallChangeScaledTwice);

// GTK asks the panel to draw again without a new frame (an expose): a copy of the scaled picture.
void RedrawWithoutANewFrame(benchmark::State& state) {
    std::vector<uint32_t> frame(kPlayWidth * kPlayHeight, 0x00336699u);
    ADScaledFrame panel(MemorySurface);
    auto window = Cairo::ImageSurface::create(Cairo::FORMAT_RGB24, 2 * kPlayWidth, 2 * kPlayHeight);
    auto cr = Cairo::Context::create(window);
    panel.Take(frame.data(), kPlayWidth, kPlayHeight, kPlayWidth * 4, {0, 0, kPlayWidth, kPlayHeight},
               2 * kPlayWidth, 2 * kPlayHeight);
    for (auto _ : state) {
        panel.Paint(cr, 2 * kPlayWidth, 2 * kPlayHeight);
        window->flush();
    }
}
BENCHMARK(RedrawWithoutANewFrame);

void PlainCopyOfOneFrame(benchmark::State& state) {
    std::vector<uint32_t> from(kPlayWidth * kPlayHeight, 0x00123456);
    std::vector<uint32_t> to(kPlayWidth * kPlayHeight);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PlainCopyOfOneFrame);

} // namespace
