#pragma once
// The game's pace: a step every 40 ms. The next step is due one interval after the last one was due,
// so the timer's own latency does not add up and the game keeps 25 steps a second on average: a step
// that came late is followed at once by the next one until the beat is caught up. When the game fell
// behind by more than kMaxLag (a dialog was open, the machine stalled), it starts a fresh beat instead
// of catching up with a long burst of steps.
//
// With VOLLO_TRACE=frames (the variable may name several traces, separated by commas) the pacer
// prints on standard error, when it is destroyed, the count of steps, their mean interval and the
// 99th percentile of the interval.
#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

class ADStepPacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kStep{40};
    static constexpr std::chrono::milliseconds kMaxLag{200};

    ADStepPacer();
    ~ADStepPacer();
    ADStepPacer(const ADStepPacer&) = delete;
    ADStepPacer& operator=(const ADStepPacer&) = delete;

    // Play starts: the first step is due one interval from now.
    void Start(Clock::time_point now);
    // A step is being taken now; the next one is due one interval after this one was due.
    void Stepped(Clock::time_point now);
    // Whole milliseconds from now until the next step is due, rounded up so the timer never fires
    // early; 0 when it is due already.
    uint32_t DelayMs(Clock::time_point now) const;

    // The frame trace: steps counted, and what the trace prints.
    size_t Steps() const { return steps; }
    void WriteSummary(std::ostream& out) const;
    void SetTracing(bool on) { tracing = on; }

    // Whether VOLLO_TRACE names the trace `name`.
    static bool TraceRequested(const std::string& name);

private:
    Clock::time_point due{};
    Clock::time_point lastStep{};
    bool haveLast = false;
    size_t steps = 0;
    bool tracing = false;
    std::vector<int64_t> intervalsUs;
};
