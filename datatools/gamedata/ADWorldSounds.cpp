#include "ADWorldSounds.h"

#include <cmath>
#include <numbers>
#include <string>

#include "ADWaveFile.h"

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kLoopSeconds = 4.0;
constexpr double kPeak = 0.35;
constexpr double kFade = 0.02;

double Tone(double frequency, double t) {
    return std::sin(kTwoPi * frequency * t);
}

// White noise from a fixed seed, smoothed by a one-pole low pass whose cut-off the caller picks:
// the same bytes on every build.
class SoftNoise {
public:
    explicit SoftNoise(double smoothing) : smoothing(smoothing) {}
    double Next() {
        state = state * 1103515245u + 12345u;
        const double white = static_cast<double>((state >> 8) & 0xFFFF) / 32768.0 - 1.0;
        value += (white - value) * smoothing;
        return value;
    }

private:
    double smoothing;
    unsigned state = 2463534242u;
    double value = 0;
};

// A short blip at start: frequency f, dying away with rate decay.
double Blip(double t, double start, double f, double decay) {
    const double local = t - start;
    return local >= 0 && local < 0.4 ? std::exp(-local * decay) * Tone(f, local) : 0;
}

// Swells that repeat a whole number of times in the loop, so the loop joins.
double Swell(double t, int times) {
    return 0.5 - 0.5 * std::cos(kTwoPi * times * t / kLoopSeconds);
}

} // namespace

void ADWorldSounds::MakeAll(ADGameFiles& files) {
    const auto make = [&files](const std::string& name, const ADWaveFile::Signal& signal) {
        files["Levels/Sounds/" + name + ".wav"] =
            ADWaveFile::RenderToPeak(kLoopSeconds, signal, kPeak, kFade);
    };
    // Waves rolling in twice in the loop, a gull's call.
    make("Waves", [noise = SoftNoise(0.08)](double t) mutable {
        return noise.Next() * (0.2 + Swell(t, 2)) + 0.3 * Blip(t, 1.3, 1400 - 300 * (t - 1.3), 8);
    });
    // Birds and a cockerel far off in a quiet breeze.
    make("Village", [noise = SoftNoise(0.02)](double t) mutable {
        double v = 0.4 * noise.Next();
        for (const double start : {0.4, 0.55, 2.2}) {
            v += 0.4 * Blip(t, start, 2600, 25);
        }
        const double call = t - 3.0;
        if (call >= 0 && call < 0.6) {
            v += 0.4 * std::sin(kTwoPi * call / 1.2) * Tone(520 + 220 * std::sin(kTwoPi * call * 2.5), call);
        }
        return v;
    });
    // Wind in the trees and a woodpecker's tapping.
    make("Forest", [noise = SoftNoise(0.03)](double t) mutable {
        double v = noise.Next() * (0.4 + 0.4 * Swell(t, 1));
        for (int i = 0; i < 6; ++i) {
            v += 0.6 * Blip(t, 2.0 + i * 0.07, 900, 120);
        }
        return v + 0.3 * Blip(t, 0.8, 3000, 30);
    });
    // Running water: brighter noise that bubbles.
    make("River", [noise = SoftNoise(0.3)](double t) mutable {
        return noise.Next() * (0.6 + 0.2 * Tone(3, t) * Tone(0.5, t)) + 0.2 * Blip(t, 1.1, 700, 40) +
               0.2 * Blip(t, 2.9, 850, 40);
    });
    // Wind over the peaks: a low howl that rises and falls.
    make("Wind", [noise = SoftNoise(0.015)](double t) mutable {
        return noise.Next() * (0.3 + Swell(t, 1)) + 0.1 * Tone(180 + 40 * Swell(t, 1), t) * Swell(t, 1);
    });
    // Drops falling into pools in a hollow cave.
    make("Cave", [noise = SoftNoise(0.01)](double t) mutable {
        double v = 0.3 * noise.Next();
        for (const double start : {0.5, 1.9, 2.6, 3.5}) {
            v += 0.6 * Blip(t, start, 1200 + 200 * start, 18);
        }
        return v;
    });
}
