/*
 * Writes 16-bit mono PCM WAVE bytes. Faded samples a signal under an edge ramp, Render and
 * RenderToPeak scale those samples in two ways, and Encode adds the 44-byte header.
 */
#include "ADWaveFile.h"

#include "ADLittleEndian.h"

#include <algorithm>
#include <cmath>

std::vector<uint8_t> ADWaveFile::Encode(const std::vector<double>& samples) {
    const auto dataSize = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataSize);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size counts everything after its own eight bytes: the 36 remaining header bytes
    // plus the data.
    PutLe32(out, 36 + dataSize);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLe32(out, 16);
    PutLe16(out, 1); // PCM
    PutLe16(out, 1); // mono
    PutLe32(out, kSampleRate);
    PutLe32(out, kSampleRate * 2);
    PutLe16(out, 2);
    PutLe16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutLe32(out, dataSize);
    for (const double value : samples) {
        const double held = std::clamp(value, -1.0, 1.0);
        // Scaling by 32767 maps -1 to -32767. The int16_t cast writes negative values as two's
        // complement bytes.
        PutLe16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(held * 32767))));
    }
    return out;
}

std::vector<double> ADWaveFile::Faded(double seconds, const Signal& signal, double fade) {
    const auto count = static_cast<size_t>(seconds * kSampleRate);
    std::vector<double> samples(count);
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The ramp is the smallest of 1 and the distance to either end in fade units. With fade
        // 0.02, the first and last 441 samples rise from 0 and fall back toward it.
        samples[i] = signal(t) * std::min({1.0, t / fade, (seconds - t) / fade});
    }
    return samples;
}

std::vector<uint8_t> ADWaveFile::Render(double seconds, const Signal& signal, double gain, double fade) {
    std::vector<double> samples = Faded(seconds, signal, fade);
    for (double& value : samples) {
        value = std::clamp(value, -1.0, 1.0) * gain;
    }
    return Encode(samples);
}

std::vector<uint8_t> ADWaveFile::RenderToPeak(double seconds, const Signal& signal, double peak,
                                              double fade) {
    std::vector<double> samples = Faded(seconds, signal, fade);
    double loudest = 0;
    for (const double value : samples) {
        loudest = std::max(loudest, std::abs(value));
    }
    // A silent signal stays all zero instead of being divided by zero. Otherwise a loudest value
    // of 2.0 with peak 0.35 scales every sample by 0.175.
    if (loudest > 0) {
        for (double& value : samples) {
            value *= peak / loudest;
        }
    }
    return Encode(samples);
}
