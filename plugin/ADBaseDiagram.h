#pragma once
// The diagram tool (type 5508): follows the pointer over the draw engine's diagram grid, marks the
// nearest grid point with its coordinates and passes clicks on grid points to the grid. Adds no
// operations; the problem-screen object gives it the grid.
#include "ADBaseTool.h"

// The draw engine's diagram grid. The tool reads its left column, top row, width and height in cells of
// 13 by 13 screen pixels, and calls its snap (screen point to grid point), label (the coordinates of a
// snapped point as text) and act (the pupil clicked that grid point) operations.
class ADBaseDiagramGrid;

class ADBaseDiagram : public ADBaseTool {
public:
    ADBaseDiagram() {
        x = -50;
        y = -50;
    }

    // Borrowed; set by the problem-screen object for problems that show the diagram tool, null when the
    // screen is left without keeping its drawing. Without a grid the tool draws nothing and answers 0.
    ADBaseDiagramGrid* grid = nullptr;
};
