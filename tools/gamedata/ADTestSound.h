#pragma once
// The settings dialog's test sound: a short rising two-note chime.
#include <cstdint>
#include <vector>

class ADTestSound {
public:
    static constexpr int kSampleRate = 22050;
    static constexpr int kSamples = kSampleRate / 2; // half a second

    // A RIFF WAVE file: PCM, 16 bits, mono, 22050 Hz.
    static std::vector<uint8_t> Wave();
};
