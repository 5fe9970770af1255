#pragma once
// What the pupil drew, read from the drawing's steps for the problem screens to judge: the compass's
// arcs (strokes with a centre; those around one centre with one radius count as one arc, with how
// much of the circle they cover together), the straight lines, and the diagram grid's marked points.
// What an erasure drawn later rubbed out does not count: an arc loses the rubbed-out part, a line
// that an erasure crossed is gone.
#include <vector>

#include "ADBaseDrawEngine.h"
#include "ADPupilLayer.h"

class ADDiagramGrid;

class ADFigureReport {
public:
    // Arcs this close (pixels) in centre and radius are one arc.
    static constexpr double kSameArc = 1.5;

    static std::vector<ADPupilFigure> Collect(const std::vector<ADLayerStep>& steps,
                                              const ADDiagramGrid* grid);
};
