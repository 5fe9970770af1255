#pragma once
// The diagram grid (kind 6506): a coordinate grid of 13 by 13 pixel cells that a drawing text sets
// up, with its axes and origin. It covers the screen rectangle from (13 x left, 13 x top) to
// (13 x (left + width), 13 x (top + height)). The diagram tool (5508) snaps the pointer to it, shows
// the label of the snapped point and calls Act when the pupil clicks; Act marks or unmarks that point.
#include <cstdint>
#include <string>
#include <vector>

#include "ADBaseDrawObject.h"

class ADBaseDiagramGrid : public ADBaseDrawObject {
public:
    static constexpr int32_t kCell = 13;

    // Left column, top row, width in columns and height in rows; (originColumn, originRow) is the
    // grid point of the coordinates (0, 0), counted in columns and rows from the grid's top left;
    // step is how much one cell counts on the axes (0 or less: 1).
    virtual void SetUpDiagram(int32_t /*left*/, int32_t /*top*/, int32_t /*width*/, int32_t /*height*/,
                              int32_t /*originColumn*/, int32_t /*originRow*/, int32_t /*step*/) {}
    virtual int32_t Left() const { return 0; }
    virtual int32_t Top() const { return 0; }
    virtual int32_t Width() const { return 0; }
    virtual int32_t Height() const { return 0; }
    // The nearest grid point to (x, y), kept inside the grid: x and y in and out.
    virtual void Snap(int32_t& /*x*/, int32_t& /*y*/) const {}
    // The coordinates of a (snapped) point as the pupil reads them, for example "(3, -2)".
    virtual std::string Label(int32_t /*x*/, int32_t /*y*/) const { return {}; }
    // The pupil clicked the grid point (x, y): it becomes marked, or unmarked when it was.
    virtual void Act(int32_t /*x*/, int32_t /*y*/) {}
    // The marked points in coordinates (x, y pairs), in the order they were marked.
    virtual std::vector<int32_t> MarkedPoints() const { return {}; }
};
