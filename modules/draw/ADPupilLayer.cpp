#include "ADPupilLayer.h"

#include <algorithm>

#include "ADDeviceContext.h"
#include "ADDrawNode.h"

namespace {
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

// Buffers hold 0x00RRGGBB; the device context takes 0x00BBGGRR.
uint32_t ToColour(uint32_t rgb) {
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}
} // namespace

void ADPupilLayer::Reset() {
    overBlack.clear();
    overWhite.clear();
    overBlack.shrink_to_fit();
    overWhite.shrink_to_fit();
    width = height = 0;
    valid = false;
}

void ADPupilLayer::Draw(ADDeviceContext& dc, int32_t ox, int32_t oy, const std::vector<ADLayerStep>& steps,
                        uint64_t key) {
    if (steps.empty()) {
        return;
    }
    if (!valid || key != paintedKey || ox != paintedX || oy != paintedY || dc.Width() != width ||
        dc.Height() != height) {
        width = dc.Width();
        height = dc.Height();
        Paint(ox, oy, steps);
        paintedKey = key;
        paintedX = ox;
        paintedY = oy;
        valid = true;
    }
    Compose(dc);
}

void ADPupilLayer::Paint(int32_t ox, int32_t oy, const std::vector<ADLayerStep>& steps) {
    ++paints;
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    overBlack.assign(pixels, kBlack);
    overWhite.assign(pixels, kWhite);
    auto black = ADCreateDeviceContext(overBlack.data(), width, height, width * 4);
    auto white = ADCreateDeviceContext(overWhite.data(), width, height, width * 4);
    if (!black || !white) {
        valid = false;
        return;
    }
    for (const ADLayerStep& step : steps) {
        if (step.node != nullptr) {
            step.node->Paint(*black, ox, oy);
            step.node->Paint(*white, ox, oy);
            continue;
        }
        const int32_t left = std::max(step.erase.x + ox, 0);
        const int32_t top = std::max(step.erase.y + oy, 0);
        const int32_t right = std::min(step.erase.x + ox + step.erase.width, width);
        const int32_t bottom = std::min(step.erase.y + oy + step.erase.height, height);
        for (int32_t y = top; y < bottom; ++y) {
            const size_t row = static_cast<size_t>(y) * static_cast<size_t>(width);
            if (left < right) {
                std::fill(overBlack.begin() + static_cast<std::ptrdiff_t>(row + static_cast<size_t>(left)),
                          overBlack.begin() + static_cast<std::ptrdiff_t>(row + static_cast<size_t>(right)), kBlack);
                std::fill(overWhite.begin() + static_cast<std::ptrdiff_t>(row + static_cast<size_t>(left)),
                          overWhite.begin() + static_cast<std::ptrdiff_t>(row + static_cast<size_t>(right)), kWhite);
            }
        }
    }
    // The rows that hold anything.
    usedTop = height;
    usedBottom = 0;
    for (int32_t y = 0; y < height; ++y) {
        const size_t row = static_cast<size_t>(y) * static_cast<size_t>(width);
        for (int32_t x = 0; x < width; ++x) {
            if (overBlack[row + static_cast<size_t>(x)] != kBlack ||
                overWhite[row + static_cast<size_t>(x)] != kWhite) {
                usedTop = std::min(usedTop, y);
                usedBottom = y + 1;
                break;
            }
        }
    }
}

void ADPupilLayer::Compose(ADDeviceContext& dc) const {
    for (int32_t y = usedTop; y < usedBottom; ++y) {
        const size_t row = static_cast<size_t>(y) * static_cast<size_t>(width);
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t b = overBlack[row + static_cast<size_t>(x)];
            const uint32_t w = overWhite[row + static_cast<size_t>(x)];
            if (b == w) {
                dc.SetPixel(x, y, ToColour(b));
                continue;
            }
            if (b == kBlack && w == kWhite) {
                continue;
            }
            // Partly covered: result = mark over black + frame x (white - black) / 255, per channel.
            const uint32_t under = dc.GetPixel(x, y); // 0x00BBGGRR
            uint32_t out = 0;
            for (int shift = 0; shift < 24; shift += 8) {
                const uint32_t bc = (b >> shift) & 0xFF;
                const uint32_t wc = std::max((w >> shift) & 0xFF, bc);
                // The frame's channel of the same colour: RGB and BGR swap red and blue.
                const int frameShift = shift == 8 ? 8 : 16 - shift;
                const uint32_t fc = (under >> frameShift) & 0xFF;
                const uint32_t c = std::min<uint32_t>(bc + fc * (wc - bc) / 255, 255);
                out |= c << shift;
            }
            dc.SetPixel(x, y, ToColour(out));
        }
    }
}
