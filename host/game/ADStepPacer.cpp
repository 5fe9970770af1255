#include "ADStepPacer.h"

#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <iostream>

using namespace std::chrono;

ADStepPacer::ADStepPacer() : tracing(TraceRequested("frames")) {}

ADStepPacer::~ADStepPacer() {
    if (tracing) {
        WriteSummary(std::cerr);
    }
}

bool ADStepPacer::TraceRequested(const std::string& name) {
    const char* value = std::getenv("VOLLO_TRACE");
    if (value == nullptr) {
        return false;
    }
    const std::string list = std::string(",") + value + ",";
    return list.find("," + name + ",") != std::string::npos;
}

void ADStepPacer::Start(Clock::time_point now) {
    due = now + kStep;
    haveLast = false;
}

void ADStepPacer::Stepped(Clock::time_point now) {
    if (tracing && haveLast) {
        intervalsUs.push_back(duration_cast<microseconds>(now - lastStep).count());
    }
    lastStep = now;
    haveLast = true;
    ++steps;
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

void ADStepPacer::WriteSummary(std::ostream& out) const {
    double mean = 0;
    double p99 = 0;
    if (!intervalsUs.empty()) {
        int64_t total = 0;
        for (int64_t interval : intervalsUs) {
            total += interval;
        }
        mean = static_cast<double>(total) / static_cast<double>(intervalsUs.size()) / 1000.0;
        std::vector<int64_t> sorted = intervalsUs;
        // The nearest-rank percentile: the smallest interval that 99 % of the intervals do not exceed.
        const size_t rank = (sorted.size() * 99 + 99) / 100;
        std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(rank - 1),
                         sorted.end());
        p99 = static_cast<double>(sorted[rank - 1]) / 1000.0;
    }
    out << "vollo frames: " << steps << " steps, mean interval " << std::fixed << std::setprecision(2) << mean
        << " ms, 99th percentile " << p99 << " ms\n";
    out.unsetf(std::ios::floatfield);
}
