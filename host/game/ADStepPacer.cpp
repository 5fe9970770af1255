#include "ADStepPacer.h"

using namespace std::chrono;

void ADStepPacer::Start(Clock::time_point now) {
    due = now + kStep;
}

void ADStepPacer::Stepped(Clock::time_point now) {
    due += kStep;
    if (now - due >= kMaxLag) {
        // Far behind (a dialog was open, the machine stalled): a fresh beat rather than a long burst.
        due = now + kStep;
    }
}

uint32_t ADStepPacer::DelayMs(Clock::time_point now) const {
    if (due <= now) {
        return 0;
    }
    const auto left = duration_cast<microseconds>(due - now).count();
    return static_cast<uint32_t>((left + 999) / 1000);
}
