#pragma once
// The game's pace in the window: a step every 40 ms. The next step is due one interval after the last
// one was due, so the timer's own latency does not add up and the game keeps 25 steps a second on
// average: a step that came late is followed at once by the next one until the beat is caught up. When
// the game fell behind by more than kMaxLag (a dialog was open, the machine stalled), it starts a fresh
// beat instead of catching up with a long burst of steps. The pacer is the only one: the modules take
// a step on every beat it gives them (ADBaseQuizwork::TickOnBeat).
#include <chrono>
#include <cstdint>

class ADStepPacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kStep{40};
    static constexpr std::chrono::milliseconds kMaxLag{200};
    // A timer call this much before the step is due still counts as the beat (the timer's whole
    // milliseconds and the clocks' granularity); an earlier one only re-arms the timer.
    static constexpr std::chrono::milliseconds kJitter{2};

    // Play starts: the first step is due one interval from now.
    void Start(Clock::time_point now);
    // Whether a step is due at now (or within the jitter tolerance).
    bool IsBeat(Clock::time_point now) const { return now + kJitter >= due; }
    // A step is being taken now; the next one is due one interval after this one was due.
    void Stepped(Clock::time_point now);
    // Whole milliseconds from now until the next step is due, rounded up so the timer never fires
    // early; 0 when it is due already.
    uint32_t DelayMs(Clock::time_point now) const;

private:
    Clock::time_point due{};
};
