// The copies the game runs every frame, each beside a plain memcpy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "ADGE256.h"

namespace {

// Fills every stored pixel, padding included, because Width is the rounded-up stored width. The
// count is taken in size_t so width times height cannot overflow int. Index 0 marks the
// transparent pixels.
void Pattern(ADGE256& p) {
    const size_t count = static_cast<size_t>(p.Width()) * p.Height();
    for (size_t i = 0; i < count; ++i) {
        // About one pixel in five transparent.
        p.Pixels()[i] = static_cast<uint8_t>((i * 37) % 5 == 0 ? 0 : 1 + (i * 13) % 250);
    }
}

void DrawTransparentPart640x480(benchmark::State& state) {
    ADGE256 target;
    ADGE256 source;
    target.Create(640, 480);
    source.Create(640, 480);
    Pattern(source);
    // A filled target gives the transparent copy defined pixels to write over.
    target.Fill(3);
    for (auto _ : state) {
        target.DrawTransparentPart(0, 0, &source, 0, 0, 640, 480);
        benchmark::DoNotOptimize(target.Pixels());
    }
    // One byte per pixel of the 640 x 480 copy, so the rate compares with the Memcpy run of the
    // same size.
    state.SetBytesProcessed(state.iterations() * 640 * 480);
}
BENCHMARK(DrawTransparentPart640x480);

void DrawOpaquePart640x480(benchmark::State& state) {
    ADGE256 target;
    ADGE256 source;
    target.Create(640, 480);
    source.Create(640, 480);
    Pattern(source);
    for (auto _ : state) {
        target.DrawOpaquePart(0, 0, &source, 0, 0, 640, 480);
        benchmark::DoNotOptimize(target.Pixels());
    }
    state.SetBytesProcessed(state.iterations() * 640 * 480);
}
BENCHMARK(DrawOpaquePart640x480);

void StretchFrom320x240To640x480(benchmark::State& state) {
    ADGE256 target;
    ADGE256 source;
    target.Create(640, 480);
    source.Create(320, 240);
    Pattern(source);
    for (auto _ : state) {
        // The whole 320 x 240 source is scaled onto the whole target, so each source pixel fills a
        // 2 x 2 block.
        target.StretchFrom(&source);
        benchmark::DoNotOptimize(target.Pixels());
    }
    state.SetBytesProcessed(state.iterations() * 640 * 480);
}
BENCHMARK(StretchFrom320x240To640x480);

// The worst case: everything empty, so the whole overlap is walked.
void Collides64x64(benchmark::State& state) {
    ADGE256 a;
    ADGE256 b;
    a.Create(64, 64);
    b.Create(64, 64);
    // Index 11 counts as empty, so no hit ends the walk early.
    a.Fill(11);
    b.Fill(11);
    for (auto _ : state) {
        benchmark::DoNotOptimize(a.Collides(&b, 0, 0));
    }
    // Both pictures are read in full, hence twice the 64 x 64 bytes.
    state.SetBytesProcessed(state.iterations() * 64 * 64 * 2);
}
BENCHMARK(Collides64x64);

void Memcpy(benchmark::State& state) {
    const size_t bytes = static_cast<size_t>(state.range(0));
    std::vector<uint8_t> from(bytes, 7);
    std::vector<uint8_t> to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        // Marks the copied bytes as observed, so the copy is not dropped as dead.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}
// 640 x 480 pictures, and the two 64 x 64 pictures of the overlap test.
BENCHMARK(Memcpy)->Arg(640 * 480)->Arg(64 * 64 * 2);

} // namespace
