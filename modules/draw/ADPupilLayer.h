#pragma once
// The pupil's erasable marks, painted in drawing order with the erasures between them, so that an
// erasure removes the marks before it and not those after it. The marks are painted twice, over
// black and over white; where both agree the pixel is covered, where they differ the difference gives
// how much of the frame shows through (the edges of smoothed text). Painted again only when the
// marks change.
#include <cstdint>
#include <vector>

class ADDeviceContext;
class ADDrawNode;

struct ADEraseRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// One step of the layer: a mark to paint or, when node is null, an erasure.
struct ADLayerStep {
    ADDrawNode* node = nullptr;
    ADEraseRect erase;
};

class ADPupilLayer {
public:
    // Paints the steps unless the key says they are unchanged since the last time, then lays the
    // result over dc.
    void Draw(ADDeviceContext& dc, int32_t ox, int32_t oy, const std::vector<ADLayerStep>& steps, uint64_t key);
    // Forgets the painted result and its buffers.
    void Reset();
    // Times the layer was painted (for tests and benchmarks).
    uint64_t Paints() const { return paints; }

private:
    void Paint(int32_t ox, int32_t oy, const std::vector<ADLayerStep>& steps);
    void Compose(ADDeviceContext& dc) const;

    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> overBlack;
    std::vector<uint32_t> overWhite;
    bool valid = false;
    uint64_t paintedKey = 0;
    int32_t paintedX = 0;
    int32_t paintedY = 0;
    // Rows and columns that hold anything, so composing skips the empty rest.
    int32_t usedTop = 0;
    int32_t usedBottom = 0;
    uint64_t paints = 0;
};
