#include "ADScreenSounds.h"

#include "ADWaveFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Equal-tempered pitches of the notes the sounds use, in Hz.
constexpr double kC3 = 130.81;
constexpr double kF3 = 174.61;
constexpr double kG3 = 196.00;
constexpr double kC4 = 261.63;
constexpr double kE4 = 329.63;
constexpr double kG4 = 392.00;
constexpr double kC5 = 523.25;
constexpr double kD5 = 587.33;
constexpr double kE5 = 659.25;
constexpr double kF5 = 698.46;
constexpr double kG5 = 783.99;
constexpr double kA5 = 880.00;
constexpr double kC6 = 1046.50;
constexpr double kE6 = 1318.51;

struct Note {
    double frequency;
    double start;  // seconds
    double length; // seconds until it is let go
};

// A struck bell: a quick attack, a ring that fades, a little of the octave and the twelfth, and a short
// release once the note is let go so that it never stops dead.
double Bell(const Note& note, double t, double ring) {
    const double local = t - note.start;
    if (local < 0 || local > note.length + 0.08) {
        return 0;
    }
    const double attack = std::min(1.0, local / 0.006);
    const double release = local > note.length ? 1 - (local - note.length) / 0.08 : 1;
    const double phase = kTwoPi * note.frequency * local;
    return attack * release * std::exp(-local / ring) *
           (std::sin(phase) + 0.3 * std::sin(2 * phase) * std::exp(-local / 0.08) +
            0.08 * std::sin(3 * phase));
}

// A round, hummed tone: a slow swell and fall (a raised cosine over its length) and a gentle vibrato.
double Hum(const Note& note, double t, double glide) {
    const double local = t - note.start;
    if (local < 0 || local > note.length) {
        return 0;
    }
    const double envelope = 0.5 - 0.5 * std::cos(kTwoPi * local / note.length);
    const double swell = std::pow(envelope, 0.6);
    // The pitch sinks by glide (a fraction) over the note; the phase is the integral of the frequency.
    const double f = note.frequency;
    const double phase = kTwoPi * (f * local - f * glide * local * local / (2 * note.length)) +
                         0.03 * std::sin(kTwoPi * 5.5 * local);
    return swell * (std::sin(phase) + 0.18 * std::sin(2 * phase) + 0.05 * std::sin(3 * phase));
}

double Sum(const std::vector<Note>& notes, double t, double ring) {
    double value = 0;
    for (const Note& note : notes) {
        value += Bell(note, t, ring);
    }
    return value;
}

// Do, mi, sol, do: each note a little later than the last, the top one with a high sparkle above it.
double Right(double t) {
    static const std::vector<Note> kNotes = {
        {kC5, 0.00, 0.45}, {kE5, 0.07, 0.45}, {kG5, 0.14, 0.5}, {kC6, 0.21, 0.55}, {kE6, 0.30, 0.4}};
    return Sum(kNotes, t, 0.28);
}

// "Uh-oh": a hummed note and a lower one that sinks a little at its end.
double Wrong(double t) {
    return Hum({kG4, 0.0, 0.3}, t, 0.0) + Hum({kE4, 0.26, 0.5}, t, 0.04);
}

// A short march up and down the C major chord, a bass under it and a held chord at the end.
double Title(double t) {
    static const std::vector<Note> kTune = {
        {kC5, 0.00, 0.14}, {kE5, 0.15, 0.14}, {kG5, 0.30, 0.14}, {kC6, 0.45, 0.28}, {kA5, 0.75, 0.14},
        {kG5, 0.90, 0.14}, {kE5, 1.05, 0.14}, {kF5, 1.20, 0.14}, {kD5, 1.35, 0.14}, {kG5, 1.50, 0.14},
        {kC6, 1.65, 0.85}, {kG5, 1.65, 0.85}, {kE5, 1.65, 0.85}};
    static const std::vector<Note> kBass = {
        {kC3, 0.00, 0.40}, {kG3, 0.45, 0.28}, {kF3, 0.75, 0.40}, {kG3, 1.20, 0.40}, {kC4, 1.65, 0.85}};
    double bass = 0;
    for (const Note& note : kBass) {
        bass += Hum(note, t, 0.0);
    }
    return Sum(kTune, t, 0.35) + 0.7 * bass;
}

// Paper brushed over paper: noise kept to the middle of the hearing range, in two swishes, with a
// quick flutter of its own.
class Rustle {
public:
    double operator()(double t) {
        const double white = Next();
        low += 0.35 * (white - low);   // above some 3 kHz falls away
        slow += 0.06 * (white - slow); // what is left below some 400 Hz is taken out
        const double band = low - slow;
        flutter += 0.004 * (std::abs(Next()) - flutter);
        const double swish = Swish(t, 0.02, 0.16) + 0.6 * Swish(t, 0.14, 0.30);
        return band * swish * (0.4 + 3 * flutter);
    }

private:
    // A rise and fall between from and to (seconds).
    static double Swish(double t, double from, double to) {
        if (t < from || t > to) {
            return 0;
        }
        return std::sin(std::numbers::pi * (t - from) / (to - from));
    }

    // A fixed sequence of white noise in -1 .. 1, the same in every build.
    double Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1;
    }

    uint32_t state = 12345;
    double low = 0;
    double slow = 0;
    double flutter = 0;
};

} // namespace

void ADScreenSounds::MakeAll(ADGameFiles& files) {
    files["Sounds/Right.wav"] = ADWaveFile::RenderToPeak(0.95, Right, 0.55, 0.01);
    files["Sounds/Wrong.wav"] = ADWaveFile::RenderToPeak(0.8, Wrong, 0.32, 0.02);
    files["Sounds/Title.wav"] = ADWaveFile::RenderToPeak(2.6, Title, 0.55, 0.02);
    files["Sounds/Page.wav"] = ADWaveFile::RenderToPeak(0.36, Rustle(), 0.3, 0.01);
}
