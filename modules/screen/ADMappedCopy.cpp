/*
 * Maps an indexed surface through a colour table once. It stores the 32-bit pixels and, for each
 * row, the runs whose index is not the key, so drawing becomes a copy of clipped runs. DrawOnto
 * draws nothing until Update has run, whether after construction or after Forget.
 */
#include "ADMappedCopy.h"

#include <algorithm>
#include <cstring>

void ADMappedCopy::Update(const ADIndexView& source, const ADColourTable& now, int32_t nowKey) {
    // Changes to the indices cannot be seen here, so only Forget makes an otherwise unchanged
    // source rebuild.
    if (valid && key == nowKey && colours == now && width == source.width && height == source.height) {
        return;
    }
    colours = now;
    key = nowKey;
    Build(source);
    valid = true;
}

void ADMappedCopy::Build(const ADIndexView& source) {
    width = source.width;
    height = source.height;
    pixels.resize(static_cast<size_t>(width) * height);
    runs.clear();
    rowStart.assign(1, 0);
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* in = source.Line(y);
        uint32_t* out = pixels.data() + static_cast<size_t>(y) * width;
        for (int32_t x = 0; x < width;) {
            // A key outside 0 to 255, such as the default -1, matches no index. With key 0, the
            // row 0 5 5 0 7 gives the runs {1, 2} and {4, 1}.
            if (in[x] == key) {
                ++x;
                continue;
            }
            const int32_t start = x;
            for (; x < width && in[x] != key; ++x) {
                out[x] = colours[in[x]];
            }
            runs.push_back({start, x - start});
        }
        rowStart.push_back(runs.size());
    }
}

ADBlitPart ADMappedCopy::DrawOnto(const ADPixelTarget<uint32_t>& target, int32_t x, int32_t y) const {
    if (!valid || target.pixels == nullptr) {
        return {};
    }
    const ADBlitPart part = ADClipPart(x, y, 0, 0, width, height, width, height, target.width, target.height);
    const int32_t left = part.sx;
    const int32_t right = part.sx + part.width;
    for (int32_t row = 0; row < part.height; ++row) {
        const int32_t sourceRow = part.sy + row;
        const uint32_t* in = pixels.data() + static_cast<size_t>(sourceRow) * width;
        // out is shifted so that source columns index it: drawn at x -3, part.sx is 3 and part.x
        // is 0, so source column 3 lands on target column 0.
        uint32_t* out = target.Line(part.y + row) + (part.x - part.sx);
        for (size_t r = rowStart[sourceRow]; r < rowStart[sourceRow + 1]; ++r) {
            const int32_t from = std::max(runs[r].x, left);
            const int32_t to = std::min(runs[r].x + runs[r].count, right);
            if (from < to) {
                std::memcpy(out + from, in + from, static_cast<size_t>(to - from) * sizeof(uint32_t));
            }
        }
    }
    return part;
}
