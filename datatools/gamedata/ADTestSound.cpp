#include "ADTestSound.h"

#include "ADWaveFile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

struct Note {
    double frequency; // Hz
    double start;     // seconds
};

// C5 then G5: a friendly fifth.
constexpr Note kNotes[] = {{523.25, 0.0}, {783.99, 0.14}};

double Voice(const Note& note, double t) {
    const double local = t - note.start;
    if (local < 0.0) {
        return 0.0;
    }
    const double attack = std::min(1.0, local / 0.008);
    const double decay = std::exp(-local / 0.12);
    const double phase = 2.0 * std::numbers::pi * note.frequency * local;
    // A little of the octave makes it a soft bell rather than a bare sine.
    return attack * decay * (std::sin(phase) + 0.25 * std::sin(2.0 * phase));
}

} // namespace

std::vector<uint8_t> ADTestSound::Wave() {
    std::vector<double> samples(kSamples);
    for (int i = 0; i < kSamples; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double value = 0.0;
        for (const Note& note : kNotes) {
            value += Voice(note, t);
        }
        // Fade the last 20 ms so the sound ends without a click.
        const double tail = std::min(1.0, (kSamples - 1 - i) / (0.02 * kSampleRate));
        samples[static_cast<size_t>(i)] = value * tail * 0.35;
    }
    return ADWaveFile::Encode(samples);
}
