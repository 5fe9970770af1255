#pragma once
// Kind 6504: a figure of a drawing text (lines, polygons, rectangles, ellipses, arcs and sectors),
// with its pen and an optional fill.
#include <vector>

#include "ADDeviceContext.h"
#include "ADDrawNode.h"

class ADShape final : public ADDrawItem<ADBaseDrawObject, DK_SHAPE> {
public:
    enum class Form {
        Segments, // pairs of points, one line each
        Polyline,
        Polygon,
        Rectangle, // points[0] top-left, points[1] bottom-right (excluded)
        Ellipse,   // in the box of points[0], points[1]
        Arc,       // of the ellipse in the box, from the ray through points[2] to the ray through points[3]
        Sector,    // the same arc closed by the two radii and filled
    };

    ADShape(Form form, std::vector<ADPoint> points, uint32_t penColour, int32_t penWidth, ADPenStyle penStyle,
            bool filled, uint32_t fillColour);

    Form ShapeForm() const { return form; }
    const std::vector<ADPoint>& Points() const { return points; }
    void MoveBy(int32_t dx, int32_t dy) override;
    void Paint(ADDeviceContext& dc, int32_t ox, int32_t oy) override;
    std::unique_ptr<ADDrawNode> Clone() const override { return std::make_unique<ADShape>(*this); }

private:
    Form form;
    std::vector<ADPoint> points;
    int32_t penWidth;
    ADPenStyle penStyle;
    bool filled;
    uint32_t fillColour;
};
