/*
 * Builds the figure report from the drawing's steps in order. A step with a node is a drawn
 * object, and a step without one is an erasure whose rectangle rubs out only what came before it.
 * Compass strokes are reduced to the degrees of the circle they still cover, and strokes with
 * nearly the same centre and radius are merged by joining their degree bins. Lines survive whole
 * or not at all. The output lists kept lines in step order, then arcs, then the grid's marked
 * points.
 */
#include "ADFigureReport.h"

#include <array>
#include <cmath>

#include "ADDiagramGrid.h"
#include "ADLine.h"
#include "ADStroke.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr int kDegrees = 360;
constexpr double kDegreesPerRadian = 180.0 / kPi;
using ADDegreeBins = std::array<bool, kDegrees>;

// The rectangle includes its left and top edges but not its right and bottom ones.
bool Inside(const ADEraseRect& r, double x, double y) {
    return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

// Whether an erasure after step `from` covers the point.
bool ErasedLater(const std::vector<ADLayerStep>& steps, size_t from, double x, double y) {
    for (size_t i = from + 1; i < steps.size(); ++i) {
        // A step without a node is an erasure; only erasures after the given step can rub it out.
        if (steps[i].node == nullptr && Inside(steps[i].erase, x, y)) {
            return true;
        }
    }
    return false;
}

int BinOf(double x, double y, ADPoint centre) {
    const double degrees = std::atan2(y - centre.y, x - centre.x) * kDegreesPerRadian;
    // Turns the angle into a whole degree from 0 to 359. For example, -90.5 floors to -91, and
    // (-91 % 360 + 360) % 360 = 269.
    return (static_cast<int>(std::floor(degrees)) % kDegrees + kDegrees) % kDegrees;
}

// Marks the degrees from one bin to the next the shorter way round.
void MarkBetween(ADDegreeBins& bins, int from, int to) {
    // From 350 to 10 the difference wraps to 20, which goes forward, so bins 350 to 359 and 0 to
    // 10 are set (21 bins). At exactly 180 the forward way is taken.
    int step = ((to - from) % kDegrees + kDegrees) % kDegrees;
    const int direction = step <= kDegrees / 2 ? 1 : -1;
    step = direction == 1 ? step : kDegrees - step;
    for (int i = 0; i <= step; ++i) {
        bins[static_cast<size_t>(((from + direction * i) % kDegrees + kDegrees) % kDegrees)] = true;
    }
}

struct Arc {
    ADPupilFigure figure;
    ADDegreeBins bins{};
};

// The part of a compass stroke no later erasure rubbed out; false when nothing is left.
bool ArcOf(const ADStroke& stroke, const std::vector<ADLayerStep>& steps, size_t at, Arc& arc) {
    const ADPoint centre = stroke.Centre();
    const std::vector<ADPoint>& points = stroke.Points();
    double radii = 0;
    int kept = 0;
    int lastBin = -1;
    for (const ADPoint& p : points) {
        if (ErasedLater(steps, at, p.x, p.y)) {
            // An erased point breaks the run, so the gap it leaves is not filled back in by
            // MarkBetween.
            lastBin = -1;
            continue;
        }
        const int bin = BinOf(p.x, p.y, centre);
        if (lastBin >= 0) {
            MarkBetween(arc.bins, lastBin, bin);
        }
        arc.bins[static_cast<size_t>(bin)] = true;
        lastBin = bin;
        radii += std::hypot(p.x - centre.x, p.y - centre.y);
        ++kept;
    }
    if (kept == 0) {
        return false;
    }
    arc.figure.kind = ADPupilFigureKind::ARC;
    arc.figure.x1 = centre.x;
    arc.figure.y1 = centre.y;
    // The radius is the mean distance of the kept points from the centre.
    arc.figure.radius = radii / kept;
    return true;
}

void JoinArc(std::vector<Arc>& arcs, const Arc& arc) {
    // The first arc within kSameArc in centre x, centre y and radius takes the new bins. Its own
    // centre and radius stay as they are, so the outcome can depend on the order of strokes.
    for (Arc& other : arcs) {
        if (std::fabs(other.figure.x1 - arc.figure.x1) <= ADFigureReport::kSameArc &&
            std::fabs(other.figure.y1 - arc.figure.y1) <= ADFigureReport::kSameArc &&
            std::fabs(other.figure.radius - arc.figure.radius) <= ADFigureReport::kSameArc) {
            for (size_t i = 0; i < other.bins.size(); ++i) {
                other.bins[i] = other.bins[i] || arc.bins[i];
            }
            return;
        }
    }
    arcs.push_back(arc);
}

// A line counts unless a later erasure crossed it anywhere (looked at every pixel along it).
bool LineKept(const ADLine& line, const std::vector<ADLayerStep>& steps, size_t at) {
    const ADPoint a = line.Start();
    const ADPoint b = line.End();
    // A 10-pixel line gives 11, so 12 points are tested, ending points included. A zero-length
    // line still tests its one point.
    const int samples = static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.y - a.y))) + 1;
    for (int i = 0; i <= samples; ++i) {
        const double t = static_cast<double>(i) / samples;
        if (ErasedLater(steps, at, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t)) {
            return false;
        }
    }
    return true;
}
} // namespace

std::vector<ADPupilFigure> ADFigureReport::Collect(const std::vector<ADLayerStep>& steps,
                                                   const ADDiagramGrid* grid) {
    std::vector<ADPupilFigure> figures;
    std::vector<Arc> arcs;
    bool gridShown = false;
    for (size_t i = 0; i < steps.size(); ++i) {
        const ADDrawNode* node = steps[i].node;
        if (node == nullptr) {
            continue;
        }
        // Grid points are reported only when the grid itself was drawn as a step.
        gridShown = gridShown || node == grid;
        if (const auto* stroke = dynamic_cast<const ADStroke*>(node)) {
            Arc arc;
            if (stroke->Visible() && stroke->HasCentre() && ArcOf(*stroke, steps, i, arc)) {
                JoinArc(arcs, arc);
            }
        } else if (const auto* line = dynamic_cast<const ADLine*>(node)) {
            if (line->Visible() && line->Committed() && LineKept(*line, steps, i)) {
                ADPupilFigure segment;
                segment.kind = ADPupilFigureKind::SEGMENT;
                segment.x1 = line->Start().x;
                segment.y1 = line->Start().y;
                segment.x2 = line->End().x;
                segment.y2 = line->End().y;
                figures.push_back(segment);
            }
        }
    }
    for (Arc& arc : arcs) {
        int covered = 0;
        for (bool on : arc.bins) {
            covered += on ? 1 : 0;
        }
        // The degrees are the number of whole-degree bins set, from 0 to 360.
        arc.figure.degrees = covered;
        figures.push_back(arc.figure);
    }
    if (grid != nullptr && gridShown) {
        const std::vector<int32_t> marked = grid->MarkedPoints();
        // The marked points come as a flat list of x, y pairs, and an odd last number is dropped.
        for (size_t i = 0; i + 1 < marked.size(); i += 2) {
            ADPupilFigure point;
            point.kind = ADPupilFigureKind::GRID_POINT;
            point.x1 = marked[i];
            point.y1 = marked[i + 1];
            figures.push_back(point);
        }
    }
    return figures;
}
