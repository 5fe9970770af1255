#pragma once
// The generator's sounds as RIFF WAVE files: PCM, 16 bits, mono, 22050 Hz.
#include <cstdint>
#include <functional>
#include <vector>

class ADWaveFile {
public:
    static constexpr int kSampleRate = 22050;

    // A signal gives a value for a time in seconds from the start of the sound. It is asked for every
    // sample in time order, once each, so it may keep state (a filter, a noise source).
    using Signal = std::function<double(double)>;

    // The file of these samples (-1 .. 1; anything beyond is held at full scale).
    static std::vector<uint8_t> Encode(const std::vector<double>& samples);

    // seconds of the signal, faded in and out over fade seconds so that neither end clicks, held in
    // -1 .. 1 and then scaled by gain.
    static std::vector<uint8_t> Render(double seconds, const Signal& signal, double gain, double fade);

    // The same, but scaled so that the loudest sample reaches peak (0 .. 1) whatever the signal's own
    // range: sounds made of many voices need not be balanced by hand.
    static std::vector<uint8_t> RenderToPeak(double seconds, const Signal& signal, double peak, double fade);

private:
    static std::vector<double> Faded(double seconds, const Signal& signal, double fade);
};
