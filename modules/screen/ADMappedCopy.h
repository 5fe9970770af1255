#pragma once
// An indexed surface's pixels as they come out under one colour table, kept with the runs of each row
// that are not the colour key: while neither the indices, the colours nor the key change, drawing the
// surface again is a copy of those runs instead of a look-up per pixel.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ADScreenBlit.h"

class ADMappedCopy {
public:
    // Makes the copy anew when it was forgotten or colours or key differ from the ones it was made with.
    void Update(const ADIndexView& source, const ADColourTable& colours, int32_t key);
    // The source's indices changed.
    void Forget() { valid = false; }
    // Draws the copy at (x, y), leaving the key's pixels out; answers the part of the target it covered.
    ADBlitPart DrawOnto(const ADPixelTarget<uint32_t>& target, int32_t x, int32_t y) const;

private:
    struct Run {
        int32_t x = 0;
        int32_t count = 0;
    };
    void Build(const ADIndexView& source);

    bool valid = false;
    ADColourTable colours{};
    int32_t key = -1;
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;
    std::vector<Run> runs;
    // Row y's runs are runs[rowStart[y]] ... runs[rowStart[y + 1] - 1].
    std::vector<size_t> rowStart;
};
