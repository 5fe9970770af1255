#pragma once
// The diagram grid: a coordinate grid in 13-pixel cells with axes through its origin and the points
// the pupil marked.
#include <string>
#include <vector>

#include "ADBaseDiagramGrid.h"
#include "ADDrawNode.h"

class ADDiagramGrid final : public ADDrawItem<ADBaseDiagramGrid, DK_DIAGRAM> {
public:
    static constexpr size_t kMaxMarks = 500;

    ADDiagramGrid();
    void SetUpDiagram(int32_t left, int32_t top, int32_t width, int32_t height, int32_t originColumn,
                      int32_t originRow, int32_t step) override;
    int32_t Left() const override { return left; }
    int32_t Top() const override { return top; }
    int32_t Width() const override { return width; }
    int32_t Height() const override { return height; }
    void Snap(int32_t& x, int32_t& y) const override;
    std::string Label(int32_t x, int32_t y) const override;
    void Act(int32_t x, int32_t y) override;
    std::vector<int32_t> MarkedPoints() const override;
    // Whole cells: the offset is rounded to the nearest cell.
    void MoveBy(int32_t dx, int32_t dy) override;
    void Paint(ADDeviceContext& dc, int32_t ox, int32_t oy) override;
    std::unique_ptr<ADDrawNode> Clone() const override { return std::make_unique<ADDiagramGrid>(*this); }

    // Empty again (width and height 0, no marks).
    void Reset();
    bool Empty() const { return width <= 0 || height <= 0; }
    // Takes over another grid's set-up and marks.
    void CopyFrom(const ADDiagramGrid& other);

private:
    // Grid column and row of a screen point, kept inside the grid.
    void CellOf(int32_t x, int32_t y, int32_t& column, int32_t& row) const;

    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t originColumn = 0;
    int32_t originRow = 0;
    int32_t step = 1;
    // Marked grid points as column, row pairs (counted from the grid's top left).
    std::vector<std::pair<int32_t, int32_t>> marks;
};
