#include "ADLevelSounds.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "ADWaveFile.h"

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Every level sound at the same level, with 10 ms fades that keep loops and cuts free of clicks.
std::vector<uint8_t> Wave(double seconds, const ADWaveFile::Signal& signal) {
    return ADWaveFile::Render(seconds, signal, 0.4, 0.01);
}

double Tone(double frequency, double t) {
    return std::sin(kTwoPi * frequency * t);
}

// A small deterministic noise source for the footsteps.
double Noise(double t) {
    const double x = std::sin(t * 12.9898e3) * 43758.5453;
    return (x - std::floor(x)) * 2 - 1;
}

} // namespace

void ADLevelSounds::MakeAll(ADGameFiles& files) {
    // Birds over a soft wind: chirps at fixed times in a four-second loop.
    files["Levels/Sounds/Ambient.wav"] = Wave(4.0, [](double t) {
        double v = 0.15 * Tone(110, t) * (0.6 + 0.4 * Tone(0.25, t));
        for (double start : {0.3, 0.45, 1.7, 2.6, 2.72, 3.4}) {
            const double local = t - start;
            if (local >= 0 && local < 0.12) {
                v += 0.5 * std::exp(-local * 30) * Tone(2400 + 1600 * local / 0.12, local);
            }
        }
        return v;
    });
    // A soft thud: mostly the low tone, with a little grit from the noise.
    files["Levels/Sounds/Step.wav"] =
        Wave(0.08, [](double t) { return std::exp(-t * 60) * (Noise(t) * 0.25 + Tone(90, t)); });
    files["Levels/Sounds/VolloHurt.wav"] =
        Wave(0.35, [](double t) { return std::exp(-t * 6) * Tone(520 - 700 * t, t); });
    files["Levels/Sounds/VolloPause.wav"] = Wave(0.7, [](double t) {
        // The two voices together stay inside full scale.
        return 0.75 * std::exp(-t * 3) *
               (Tone(660 + 120 * std::sin(kTwoPi * 5 * t), t) + 0.3 * Tone(1320, t));
    });
    // Two bell notes; the first dies away in 5 ms as the second starts, so the change does not click.
    files["Levels/Sounds/Coin.wav"] = Wave(0.3, [](double t) {
        const double first = std::clamp((0.075 - t) / 0.005, 0.0, 1.0) * Tone(988, t);
        const double second = std::clamp((t - 0.07) / 0.005, 0.0, 1.0) * Tone(1319, t - 0.07);
        return std::exp(-t * 10) * (first + second);
    });
    // A bee's hum: the first harmonics of a sawtooth only, which buzzes without rasping.
    files["Levels/Sounds/Buzz.wav"] = Wave(1.0, [](double t) {
        double hum = 0;
        for (int n = 1; n <= 6; ++n) {
            hum += Tone(180.0 * n, t) / (n * std::sqrt(n));
        }
        return 0.4 * hum * (0.8 + 0.2 * Tone(7, t));
    });
    // A stomp: a short squash whose pitch drops, over a soft thud.
    files["Levels/Sounds/Stomp.wav"] = Wave(0.25, [](double t) {
        return std::exp(-t * 14) * (0.7 * Tone(420 - 900 * t, t) + 0.3 * Noise(t) * std::exp(-t * 40));
    });
    // A checkpoint's flag going up: three rising notes, each fading into the next.
    files["Levels/Sounds/Flag.wav"] = Wave(0.6, [](double t) {
        double v = 0;
        const double notes[] = {523, 659, 784};
        for (int i = 0; i < 3; ++i) {
            const double local = t - i * 0.15;
            if (local >= 0) {
                v += std::clamp(local / 0.005, 0.0, 1.0) * std::exp(-local * 6) * Tone(notes[i], local) / 2;
            }
        }
        return v;
    });
}
