/*
 * Counts timer calls and game steps, and derives the mean interval, the 99th percentile and the
 * dropped beats from the step start times; when on, the destructor prints the summary.
 */
#include "ADFrameTrace.h"

#include <algorithm>
#include <iomanip>
#include <iostream>

ADFrameTrace::ADFrameTrace(bool on) : on(on) {}

ADFrameTrace::~ADFrameTrace() {
    if (on) {
        WriteSummary(std::cerr);
    }
}

void ADFrameTrace::Restart() {
    timerCalls = 0;
    steps = 0;
    firstUs = lastUs = blockedUs = 0;
    intervalsUs.clear();
}

void ADFrameTrace::StepTaken(int64_t startUs, int64_t endUs) {
    // The first step only sets the origin; intervals start with the second step and are kept only
    // when on.
    if (steps == 0) {
        firstUs = startUs;
    } else if (on) {
        intervalsUs.push_back(startUs - lastUs);
    }
    lastUs = startUs;
    ++steps;
    const int64_t durationUs = endUs - startUs;
    if (durationUs > kBlockingStepUs) {
        // A blocking step counts as one beat: for example, a 600000 us step adds 560000 to
        // blockedUs.
        blockedUs += durationUs - kBeatUs;
    }
}

size_t ADFrameTrace::Dropped() const {
    if (steps == 0) {
        return 0;
    }
    const int64_t pacedUs = std::max<int64_t>(0, lastUs - firstUs - blockedUs);
    // The beats from the first step to the last, the nearest whole count: a late step and its catch-up
    // make up for each other.
    const auto beats = static_cast<size_t>((pacedUs + kBeatUs / 2) / kBeatUs) + 1;
    return beats > steps ? beats - steps : 0;
}

double ADFrameTrace::MeanIntervalMs() const {
    if (steps < 2) {
        return 0;
    }
    return static_cast<double>(lastUs - firstUs) / static_cast<double>(steps - 1) / 1000.0;
}

double ADFrameTrace::Percentile99Ms() const {
    if (intervalsUs.empty()) {
        return 0;
    }
    std::vector<int64_t> sorted = intervalsUs;
    // The nearest-rank percentile: the smallest interval that 99 % of the intervals do not exceed.
    const size_t rank = (sorted.size() * 99 + 99) / 100;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(rank - 1), sorted.end());
    return static_cast<double>(sorted[rank - 1]) / 1000.0;
}

void ADFrameTrace::WriteSummary(std::ostream& out) const {
    out << "vollo frames: " << steps << " steps taken, mean interval " << std::fixed << std::setprecision(2)
        << MeanIntervalMs() << " ms, 99th percentile " << Percentile99Ms() << " ms, " << Dropped()
        << " dropped; " << timerCalls << " timer calls\n";
    out.unsetf(std::ios::floatfield);
}
