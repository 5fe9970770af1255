/*
 * Synthesizes the level's sound effects as WAVE files and stores each one in files under a
 * Levels/Sounds path. MakeAll gives Wave a length in seconds and a signal lambda. Wave writes a
 * 44-byte header and then samples the lambda at 22050 Hz. The lambdas build their sounds from Tone
 * and Noise, shaped by exponential decays.
 */
#include "ADLevelSounds.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "ADLittleEndian.h"

namespace {

constexpr int kRate = 22050;
constexpr double kTwoPi = 2 * std::numbers::pi;

// A RIFF WAVE file (PCM, 16 bits, mono) of seconds of the signal, which gives -1 .. 1 at time t.
std::vector<uint8_t> Wave(double seconds, const std::function<double(double)>& signal) {
    // The count truncates, so 0.08 s gives 1764 samples and a 3528-byte data chunk.
    const auto samples = static_cast<uint32_t>(seconds * kRate);
    std::vector<uint8_t> out;
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size counts everything after these eight bytes: 36 header bytes plus two bytes per
    // sample.
    PutLe32(out, 36 + samples * 2);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    // The fmt chunk is 16 bytes: format 1 (PCM), one channel, the rate, a byte rate of twice the
    // rate, block align 2 and 16 bits.
    PutLe32(out, 16);
    PutLe16(out, 1);
    PutLe16(out, 1);
    PutLe32(out, kRate);
    PutLe32(out, kRate * 2);
    PutLe16(out, 2);
    PutLe16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutLe32(out, samples * 2);
    for (uint32_t i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Short fades at both ends keep loops and cuts free of clicks.
        const double fade = std::min({1.0, t / 0.01, (seconds - t) / 0.01});
        const double v = std::clamp(signal(t) * fade, -1.0, 1.0);
        // The 0.4 factor leaves headroom. The cast through int16_t stores negative values as
        // two's-complement bits.
        PutLe16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 0.4 * 32767))));
    }
    return out;
}

double Tone(double frequency, double t) {
    return std::sin(kTwoPi * frequency * t);
}

// A small deterministic noise source for the footsteps.
double Noise(double t) {
    const double x = std::sin(t * 12.9898e3) * 43758.5453;
    // Takes the fractional part of a large scaled sine and maps it from 0..1 to -1..1, so the same
    // t always gives the same value.
    return (x - std::floor(x)) * 2 - 1;
}

} // namespace

void ADLevelSounds::MakeAll(ADGameFiles& files) {
    // Birds over a soft wind: chirps at fixed times in a four-second loop.
    files["Levels/Sounds/Ambient.wav"] = Wave(4.0, [](double t) {
        // Low hum whose level swings between 0.2 and 1.0 times 0.15 with a four-second period,
        // matching the loop length.
        double v = 0.15 * Tone(110, t) * (0.6 + 0.4 * Tone(0.25, t));
        for (double start : {0.3, 0.45, 1.7, 2.6, 2.72, 3.4}) {
            const double local = t - start;
            if (local >= 0 && local < 0.12) {
                // Each chirp lasts 0.12 s and decays fast while its frequency term rises from 2400
                // to 4000.
                v += 0.5 * std::exp(-local * 30) * Tone(2400 + 1600 * local / 0.12, local);
            }
        }
        return v;
    });
    files["Levels/Sounds/Step.wav"] =
        Wave(0.08, [](double t) { return std::exp(-t * 60) * (Noise(t) * 0.7 + Tone(90, t)); });
    // The frequency term falls from 520 to 275 over the 0.35 seconds.
    files["Levels/Sounds/VolloHurt.wav"] =
        Wave(0.35, [](double t) { return std::exp(-t * 6) * Tone(520 - 700 * t, t); });
    files["Levels/Sounds/VolloPause.wav"] = Wave(0.7, [](double t) {
        return std::exp(-t * 3) * (Tone(660 + 120 * std::sin(kTwoPi * 5 * t), t) + 0.3 * Tone(1320, t));
    });
    files["Levels/Sounds/Coin.wav"] =
        Wave(0.3, [](double t) { return std::exp(-t * 10) * (t < 0.07 ? Tone(988, t) : Tone(1319, t)); });
    files["Levels/Sounds/Buzz.wav"] = Wave(1.0, [](double t) {
        // Sawtooth at 180 Hz ranging over -1..1, with a 7 Hz tremolo scaling it between 0.48 and
        // 0.6.
        const double saw = 2 * (t * 180 - std::floor(t * 180 + 0.5));
        return 0.6 * saw * (0.8 + 0.2 * Tone(7, t));
    });
}
