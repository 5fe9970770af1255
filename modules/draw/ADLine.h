#pragma once
#include "ADDeviceContext.h"
#include "ADDrawNode.h"

// Kind 6503: a straight line, in progress until committed.
class ADLine final : public ADDrawItem<ADBaseDrawLine, DK_LINE> {
public:
    ADLine();
    void SetLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void SetEnd(int32_t x, int32_t y) override;
    void SetPenWidth(int32_t width) override;
    bool Committed() const override { return committed; }
    void MoveBy(int32_t dx, int32_t dy) override;
    void Paint(ADDeviceContext& dc, int32_t ox, int32_t oy) override;
    std::unique_ptr<ADDrawNode> Clone() const override { return std::make_unique<ADLine>(*this); }

    // Fixes the line; true when it has length (a line of one point is dropped by the engine).
    bool Commit();
    ADPoint Start() const { return start; }
    ADPoint End() const { return end; }

private:
    ADPoint start;
    ADPoint end;
    int32_t penWidth = 2;
    bool committed = false;
};
