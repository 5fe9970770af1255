#pragma once
// Kind 6502: a freehand stroke of the pupil (erasable).
#include <vector>

#include "ADDeviceContext.h"
#include "ADDrawNode.h"

class ADStroke final : public ADDrawItem<ADBaseDrawStroke, DK_STROKE> {
public:
    ADStroke();
    void AddPoint(int32_t x, int32_t y) override;
    void SetPenWidth(int32_t width) override;
    int32_t PointCount() const override { return static_cast<int32_t>(points.size()); }
    void SetCentre(int32_t x, int32_t y) override;
    void MoveBy(int32_t dx, int32_t dy) override;
    void Paint(ADDeviceContext& dc, int32_t ox, int32_t oy) override;
    std::unique_ptr<ADDrawNode> Clone() const override { return std::make_unique<ADStroke>(*this); }

    // A stroke of a drawing text can be long; the pupil's stops growing here.
    static constexpr size_t kMaxPoints = 20000;
    // A compass stroke is joined along its circle in steps of at most this many degrees.
    static constexpr double kArcStepDegrees = 5.0;

    const std::vector<ADPoint>& Points() const { return points; }
    bool HasCentre() const { return hasCentre; }
    ADPoint Centre() const { return centre; }

private:
    void AddArcTo(ADPoint to);

    std::vector<ADPoint> points;
    int32_t penWidth = 2;
    bool hasCentre = false;
    ADPoint centre{0, 0};
};
