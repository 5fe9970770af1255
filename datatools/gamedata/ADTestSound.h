#pragma once
// The settings dialog's test sound: a short rising two-note chime.
#include "ADWaveFile.h"

#include <cstdint>
#include <vector>

class ADTestSound {
public:
    static constexpr int kSampleRate = ADWaveFile::kSampleRate;
    static constexpr int kSamples = kSampleRate / 2; // half a second

    // The sound as a WAVE file of ADWaveFile's form.
    static std::vector<uint8_t> Wave();
};
