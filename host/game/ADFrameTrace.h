#pragma once
// What VOLLO_TRACE=frames reports when play ends: how often the timer called the host, and the steps
// the game actually took (count, mean interval, 99th percentile of the interval, and the steps dropped:
// the 40 ms beats between the first and the last step that saw no step). A step that blocks on purpose
// (the level's end, dying, the calculator's start) counts its own time as no missing beats.
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <vector>

class ADFrameTrace {
public:
    static constexpr int64_t kBeatUs = 40000;
    // A step longer than this blocked on purpose (the game's own sequences sleep 500 ms and more): its
    // time is no missing beats. A shorter overrun (a slow step, a busy machine) does miss beats.
    static constexpr int64_t kBlockingStepUs = 200000;

    // on: whether the intervals are kept for the percentile and the summary is written on standard
    // error when the trace is destroyed.
    explicit ADFrameTrace(bool on);
    ~ADFrameTrace();
    ADFrameTrace(const ADFrameTrace&) = delete;
    ADFrameTrace& operator=(const ADFrameTrace&) = delete;

    // Counts from here on, as if made now.
    void Restart();
    void TimerCalled() { ++timerCalls; }
    // A step began at startUs and ended at endUs (microseconds of one clock).
    void StepTaken(int64_t startUs, int64_t endUs);

    size_t TimerCalls() const { return timerCalls; }
    size_t Steps() const { return steps; }
    size_t Dropped() const;
    double MeanIntervalMs() const;
    double Percentile99Ms() const;
    void WriteSummary(std::ostream& out) const;

private:
    bool on;
    size_t timerCalls = 0;
    size_t steps = 0;
    int64_t firstUs = 0;
    int64_t lastUs = 0;
    // Time spent inside blocking steps beyond one beat each: no beat was due.
    int64_t blockedUs = 0;
    std::vector<int64_t> intervalsUs;
};
