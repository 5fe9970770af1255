/*
 * Implements the layer's caching. Draw uses FirstChange to decide how much of the stored record
 * must be painted again. PaintFrom replays steps from that point into the two buffers and records
 * them. FindRuns scans the buffers into row runs, and Compose lays those runs over the target. The
 * record in painted, the buffers, the runs and the origin they were painted at must stay in step
 * with one another; valid says whether they may be reused on the next call.
 */
#include "ADPupilLayer.h"

#include <algorithm>

#include "ADDeviceContext.h"
#include "ADDrawNode.h"

namespace {
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

// Buffers hold 0x00RRGGBB; the device context takes 0x00BBGGRR.
uint32_t ToColour(uint32_t rgb) {
    // For example, 0x112233 becomes 0x332211.
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

// An erasure has no node, serial or version, so two erasures count as the same step only when
// their rectangles match exactly.
bool SameErase(const ADEraseRect& a, const ADEraseRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
} // namespace

void ADPupilLayer::Reset() {
    overBlack.clear();
    overWhite.clear();
    overBlack.shrink_to_fit();
    overWhite.shrink_to_fit();
    painted.clear();
    runs.clear();
    width = height = 0;
    valid = false;
}

int64_t ADPupilLayer::FirstChange(const std::vector<ADLayerStep>& steps) const {
    // Fewer steps than were painted means something was removed, and removed marks cannot be taken
    // out of the buffers, so the layer must be painted from scratch.
    if (steps.size() < painted.size()) {
        return -1;
    }
    size_t first = 0;
    while (first < painted.size()) {
        const Painted& was = painted[first];
        const ADLayerStep& is = steps[first];
        const bool same = was.node == is.node && (is.node == nullptr ? SameErase(was.erase, is.erase)
                                                                     : was.serial == is.node->Serial() &&
                                                                           was.version == is.node->Version());
        if (!same) {
            break;
        }
        ++first;
    }
    // From there on every step must be new, or a mark that only grew.
    for (size_t i = first; i < painted.size(); ++i) {
        const Painted& was = painted[i];
        const ADLayerStep& is = steps[i];
        // Steps past the painted count are new and need no check. Here, an erasure, a different
        // node, or a mark whose shape changed instead of only growing would need old pixels
        // removed, so the whole layer is painted again.
        if (was.node == nullptr || was.node != is.node || was.serial != is.node->Serial() ||
            was.shapeVersion != is.node->ShapeVersion()) {
            return -1;
        }
    }
    return static_cast<int64_t>(first);
}

void ADPupilLayer::Draw(ADDeviceContext& dc, int32_t ox, int32_t oy, const std::vector<ADLayerStep>& steps) {
    // With no steps nothing is laid over dc, and clearing valid makes the next call start from
    // scratch.
    if (steps.empty()) {
        painted.clear();
        valid = false;
        return;
    }
    int64_t first = -1;
    // Reuse is allowed only when the origin and target size match what the buffers were painted
    // for; otherwise stored pixels would land in the wrong places.
    if (valid && ox == paintedX && oy == paintedY && dc.Width() == width && dc.Height() == height) {
        first = FirstChange(steps);
    }
    if (first < 0) {
        width = dc.Width();
        height = dc.Height();
        const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
        // Buffers start as pure black and pure white, so any pixel no mark touches reads as not
        // covered in FindRuns.
        overBlack.assign(pixels, kBlack);
        overWhite.assign(pixels, kWhite);
        painted.clear();
        paintedX = ox;
        paintedY = oy;
        ++paints;
        first = 0;
    }
    // When first equals steps.size(), nothing changed, and the stored buffers and runs are
    // composed as they are.
    if (static_cast<size_t>(first) < steps.size()) {
        PaintFrom(static_cast<size_t>(first), ox, oy, steps);
    }
    valid = true;
    Compose(dc);
}

void ADPupilLayer::PaintFrom(size_t first, int32_t ox, int32_t oy, const std::vector<ADLayerStep>& steps) {
    // Both contexts paint straight into the layer's own buffers, with a row stride of width × 4
    // bytes.
    auto black = ADCreateDeviceContext(overBlack.data(), width, height, width * 4);
    auto white = ADCreateDeviceContext(overWhite.data(), width, height, width * 4);
    if (!black || !white) {
        valid = false;
        return;
    }
    // Drops the records from the first change on; each replayed step pushes its record again.
    painted.resize(first);
    for (size_t i = first; i < steps.size(); ++i) {
        const ADLayerStep& step = steps[i];
        ++stepsPainted;
        if (step.node != nullptr) {
            // A mark that only grew is painted whole again: its old pixels stay the same.
            step.node->Paint(*black, ox, oy);
            step.node->Paint(*white, ox, oy);
            painted.push_back(
                {step.node, step.node->Serial(), step.node->Version(), step.node->ShapeVersion(), {}});
            continue;
        }
        painted.push_back({nullptr, 0, 0, 0, step.erase});
        // The erasure is shifted by the origin and cut to the buffer. For example, x = −5, width
        // 20, ox 0 gives columns 0 to 15. A rectangle that lies wholly outside leaves left ≥ right
        // or top ≥ bottom and fills nothing.
        const int32_t left = std::max(step.erase.x + ox, 0);
        const int32_t top = std::max(step.erase.y + oy, 0);
        const int32_t right = std::min(step.erase.x + ox + step.erase.width, width);
        const int32_t bottom = std::min(step.erase.y + oy + step.erase.height, height);
        for (int32_t y = top; y < bottom && left < right; ++y) {
            uint32_t* b = overBlack.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
            uint32_t* w = overWhite.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
            // Setting these pixels back to the starting colours makes them read as uncovered.
            // Marks painted before the erasure vanish there, while later steps paint over it.
            std::fill(b + left, b + right, kBlack);
            std::fill(w + left, w + right, kWhite);
        }
    }
    FindRuns();
}

void ADPupilLayer::FindRuns() {
    runs.clear();
    enum class Cover { NONE, PART, WHOLE };
    for (int32_t y = 0; y < height; ++y) {
        const uint32_t* b = overBlack.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
        const uint32_t* w = overWhite.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
        auto coverAt = [&](int32_t x) {
            // The same value in both buffers means the marks set the pixel fully. The untouched
            // black-and-white pair means no mark. Anything else is a partial cover.
            return b[x] == w[x] ? Cover::WHOLE
                                : (b[x] == kBlack && w[x] == kWhite ? Cover::NONE : Cover::PART);
        };
        for (int32_t x = 0; x < width;) {
            const Cover cover = coverAt(x);
            // The run grows while the next pixel has the same cover. For example, a row of none,
            // none, whole, whole, part gives a whole run at 2 of count 2 and a part run at 4 of
            // count 1.
            int32_t end = x + 1;
            while (end < width && coverAt(end) == cover) {
                ++end;
            }
            if (cover != Cover::NONE) {
                runs.push_back({x, y, end - x, cover == Cover::WHOLE});
            }
            x = end;
        }
    }
}

void ADPupilLayer::Compose(ADDeviceContext& dc) const {
    for (const Run& run : runs) {
        if (run.covered) {
            dc.SetPixels(run.x, run.y, overBlack.data() + static_cast<size_t>(run.y) * width + run.x,
                         run.count);
            continue;
        }
        for (int32_t x = run.x; x < run.x + run.count; ++x) {
            BlendPartlyCovered(dc, x, run.y);
        }
    }
}

void ADPupilLayer::BlendPartlyCovered(ADDeviceContext& dc, int32_t x, int32_t y) const {
    const size_t at = static_cast<size_t>(y) * static_cast<size_t>(width) + x;
    const uint32_t b = overBlack[at];
    const uint32_t w = overWhite[at];
    // Result = mark over black + frame x (white - black) / 255, per channel.
    const uint32_t under = dc.GetPixel(x, y); // 0x00BBGGRR
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t bc = (b >> shift) & 0xFF;
        // Keeps white at least as large as black, so the unsigned difference below cannot wrap
        // around.
        const uint32_t wc = std::max((w >> shift) & 0xFF, bc);
        // The frame's channel of the same colour: RGB and BGR swap red and blue.
        const int frameShift = shift == 8 ? 8 : 16 - shift;
        const uint32_t fc = (under >> frameShift) & 0xFF;
        // For example, black 0 and white 255 (the mark leaves this channel clear) with frame 100
        // give 0 + 100 × 255 / 255 = 100, the frame unchanged. With white 128 the result is 50.
        const uint32_t c = std::min<uint32_t>(bc + fc * (wc - bc) / 255, 255);
        out |= c << shift;
    }
    // out is built in buffer channel order, so it is converted before it is written to the device
    // context.
    dc.SetPixel(x, y, ToColour(out));
}
