#pragma once
// The pupil's erasable marks, painted in drawing order with the erasures between them, so that an
// erasure removes the marks before it and not those after it. The marks are painted twice, over
// black and over white; where both agree the pixel is covered, where they differ the difference gives
// how much of the frame shows through (the edges of smoothed text). Painted again only when the
// marks change, and then only from the first change on when everything after it is new or has only
// grown (the stroke the pupil is drawing).
#include <cstddef>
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
    // Paints what changed in the steps since the last time, then lays the result over dc.
    void Draw(ADDeviceContext& dc, int32_t ox, int32_t oy, const std::vector<ADLayerStep>& steps);
    // Forgets the painted result and its buffers.
    void Reset();
    // Times the layer was painted from scratch, and steps painted in all (for tests and benchmarks).
    uint64_t Paints() const { return paints; }
    uint64_t StepsPainted() const { return stepsPainted; }

private:
    // A step as it was painted.
    struct Painted {
        const ADDrawNode* node = nullptr;
        uint64_t serial = 0;
        uint64_t version = 0;
        uint64_t shapeVersion = 0;
        ADEraseRect erase;
    };
    // The first step that differs from what was painted; steps.size() when none. -1 when the layer
    // has to be painted from scratch.
    int64_t FirstChange(const std::vector<ADLayerStep>& steps) const;
    void PaintFrom(size_t first, int32_t ox, int32_t oy, const std::vector<ADLayerStep>& steps);
    // Finds the runs of covered and partly covered pixels once per painting, so composing walks only those.
    void FindRuns();
    void Compose(ADDeviceContext& dc) const;
    void BlendPartlyCovered(ADDeviceContext& dc, int32_t x, int32_t y) const;

    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> overBlack;
    std::vector<uint32_t> overWhite;
    bool valid = false;
    std::vector<Painted> painted;
    int32_t paintedX = 0;
    int32_t paintedY = 0;
    // Pixels of one row that are all covered (copied as painted) or all partly covered (blended).
    struct Run {
        int32_t x = 0;
        int32_t y = 0;
        int32_t count = 0;
        bool covered = false;
    };
    std::vector<Run> runs;
    uint64_t paints = 0;
    uint64_t stepsPainted = 0;
};
