#pragma once
// Frame benchmarks measure themselves against one plain copy of a 640 x 480 frame of 32-bit pixels,
// timed in the same process: the counter "x_memcpy" is the benchmark's CPU time per iteration divided by
// the copy's, so a figure read on a busy machine compares like with like. The label names the goal.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

// CPU seconds of one copy of a 640 x 480 x 4 frame: the median of several batches.
inline double ADFrameCopySeconds() {
    static const double seconds = [] {
        constexpr size_t kPixels = 640 * 480;
        constexpr int kBatches = 15;
        constexpr int kCopiesPerBatch = 200;
        std::vector<uint32_t> from(kPixels, 0x00123456u);
        std::vector<uint32_t> to(kPixels);
        std::vector<double> perCopy;
        for (int batch = 0; batch < kBatches; ++batch) {
            timespec start{};
            timespec end{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
            for (int i = 0; i < kCopiesPerBatch; ++i) {
                std::memcpy(to.data(), from.data(), kPixels * sizeof(uint32_t));
                benchmark::DoNotOptimize(to.data());
                benchmark::ClobberMemory();
            }
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
            const double elapsed = static_cast<double>(end.tv_sec - start.tv_sec) +
                                   static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e9;
            perCopy.push_back(elapsed / kCopiesPerBatch);
        }
        std::nth_element(perCopy.begin(), perCopy.begin() + kBatches / 2, perCopy.end());
        return perCopy[kBatches / 2];
    }();
    return seconds;
}

// After a frame benchmark's loop: the counter "x_memcpy" (its time per iteration in frame copies) and
// the goal as the label, for example "goal <= 3x".
inline void ADReportFrameRatio(benchmark::State& state, const std::string& goal) {
    state.counters["x_memcpy"] = benchmark::Counter(
        ADFrameCopySeconds(), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["memcpy_us"] = ADFrameCopySeconds() * 1e6;
    state.SetLabel("goal " + goal);
}
