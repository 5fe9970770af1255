// GetImage hits against a plain memcpy measured in the same run. A hit is a linear search of the
// loaded list plus the move to the front, so the cost grows with the distance of the image from the
// front: "Front" asks for the same image again and again, "Cycling" walks all images in order, which
// always finds the wanted one at the back.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "ADGEObject.h"
#include "ADImageCache.h"
#include "GraphicsFakes.h"

namespace {

struct LoadedCache {
    explicit LoadedCache(int32_t count) {
        std::string ids;
        for (int32_t id = 1; id <= count; ++id) {
            ids += std::to_string(id) + ",pic.bmp\n";
        }
        files.files["ids.txt"] = ids;
        files.files["pic.bmp"] = "1234\n5678";
        host.Attach(cache);
        cache.LoadIdFile("ids.txt", &files);
        for (int32_t id = 1; id <= count; ++id) {
            cache.GetImage(id);
        }
    }
    // Keeps the use counts far from overflow however long the benchmark runs.
    void ResetCounts() {
        for (ADGEObject* image : cache.LoadedImages()) {
            image->useCount = 1;
        }
    }

    FakeHost host;
    FakeFileSystem files;
    ADImageCache cache;
};

void GetImageHitFront(benchmark::State& state) {
    LoadedCache loaded(static_cast<int32_t>(state.range(0)));
    uint32_t n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(loaded.cache.GetImage(1));
        if ((++n & 0xFFFFF) == 0) {
            loaded.ResetCounts();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(GetImageHitFront)->Arg(1)->Arg(64)->Arg(512);

void GetImageHitCycling(benchmark::State& state) {
    const auto count = static_cast<int32_t>(state.range(0));
    LoadedCache loaded(count);
    int32_t id = 0;
    uint32_t n = 0;
    for (auto _ : state) {
        id = id == count ? 1 : id + 1;
        benchmark::DoNotOptimize(loaded.cache.GetImage(id));
        if ((++n & 0xFFFFF) == 0) {
            loaded.ResetCounts();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(GetImageHitCycling)->Arg(8)->Arg(64)->Arg(512);

void Memcpy(benchmark::State& state) {
    const auto size = static_cast<size_t>(state.range(0));
    std::vector<char> from(size, 'x');
    std::vector<char> to(size);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), size);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(size));
}
// 64 bytes: a small record; 4 KiB: a page; 300 KiB: one 640 x 480 picture.
BENCHMARK(Memcpy)->Arg(64)->Arg(4096)->Arg(640 * 480);

} // namespace
