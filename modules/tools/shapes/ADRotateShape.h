#pragma once
// The turnable outline of the compass, ruler, protractor, eraser and pen: polygons and hot spots read
// from a tool shape file, turned about a pivot.
//
// Shape file: only the first line counts. "polygons@hotspots"; each part is a list of entries
// separated by '|' that ends at its first empty entry.
//   polygon entry:  filled,RRGGBB pen,RRGGBB fill,x,y,x,y,...   (the points end at the first empty x)
//   hot spot entry: x,y,radius,id
// A field that is not a number counts as 0; a colour character that is not a hex digit counts as 0.
#include <cstdint>
#include <string>
#include <vector>

#include "ADBaseTool.h"
#include "ADHotSpot.h"
#include "ADPoly2.h"

class ADBaseFileSystem;
class ADDeviceContext;

// A box relative to the tool's top-left corner, corners included.
struct ADToolBounds {
    int32_t minX = 1000000;
    int32_t minY = 1000000;
    int32_t maxX = -1000000;
    int32_t maxY = -1000000;
};

class ADRotateShape {
public:
    // Reads the file through the file system when it exists; a missing file leaves the outline empty.
    // True when a file was read.
    bool LoadShapeFile(ADBaseFileSystem* files, const std::string& name);
    // Replaces both lists with the contents of one shape line.
    void ParseLine(const std::string& line);
    void Clear();

    // The handle becomes PolarPoint(pivot, angle, 100): the rotation exists only as this point.
    void SetAngle(double angle);
    // Direction(pivot, handle) - pi/2: 0 draws the outline as the file describes it.
    double Turn() const;
    // A point given relative to the pivot, turned, still relative to the pivot.
    ADToolPoint Turned(ADToolPoint p) const;

    // Draws the turned polygons with the tool's top-left corner at toolX, toolY.
    void DrawShape(ADDeviceContext& dc, int32_t toolX, int32_t toolY) const;
    // The box of every turned polygon point, relative to the tool's top-left corner. Hot spots do not
    // count; without points the box keeps its starting extremes.
    ADToolBounds ShapeBounds() const;
    bool HasPoints() const;

    // The first hot spot whose turned centre lies within its radius of p (relative to the pivot), as a
    // turned copy that the next such call overwrites; null for none.
    const ADHotSpot* HotSpotAt(ADToolPoint p);
    // The first hot spot with this id, as a turned copy; null for none.
    const ADHotSpot* HotSpotById(int32_t id);

    // Keeps the tool's canvas at the turned outline's box and the tool's x, y at the box's top-left
    // corner, while the pivot (toolPivot, relative to x, y) stays on the same screen point; then the
    // angle is applied again about the moved pivot. An outline without points changes nothing.
    void Refit(ADBaseTool& tool, ADToolPoint& toolPivot, double angle);

    std::vector<ADPoly2> polygons;
    std::vector<ADHotSpot> hotSpots;
    ADToolPoint pivot; // relative to the tool's top-left corner
    ADToolPoint handle{100, 0};

private:
    const ADHotSpot* TurnedCopy(const ADHotSpot& spot, double turn);

    ADHotSpot scratch;
};
