#pragma once
// The objects of the draw engine (type 6501): everything a problem screen shows besides pictures and
// animations. An object belongs to the engine that made it (MakeObject): the engine destroys it in
// Clear, CopyDrawing (which clears first), Discard and its own destruction; callers forget their
// pointers then and never delete an object themselves.
#include <cstdint>

// Object kinds: the numbers MakeObject takes.
enum ADDrawKind : int32_t {
    DK_STROKE = 6502,     // freehand stroke (ADBaseDrawStroke)
    DK_LINE = 6503,       // straight line (ADBaseDrawLine)
    DK_SHAPE = 6504,      // a figure of a drawing text (circle, polygon, ...); made only by RunDrawing
    DK_TEXT = 6505,       // text (ADBaseDrawText)
    DK_DIAGRAM = 6506,    // the diagram grid (ADBaseDiagramGrid); one per engine, see DiagramGrid
    DK_SCRIPT = 6507,     // a playing drawing script (ADBaseDrawScript); see PlayScript
    DK_LIST = 6508,       // selection list (ADBaseSelectionList)
    DK_GRID = 6509,       // input grid, the answer table (ADBaseInputGrid)
    DK_SCOREBOARD = 6510, // scoreboard (ADBaseScoreboard)
};

// Width and height in pixels.
struct ADDrawSize {
    int32_t width = 0;
    int32_t height = 0;
};

class ADBaseDrawObject {
public:
    ADBaseDrawObject() = default;
    // Only the engine that made the object deletes it.
    virtual ~ADBaseDrawObject() = default;

    virtual int32_t Kind() const { return 0; }
    // Moves everything the object shows by (dx, dy) pixels (the diagram grid by whole cells).
    virtual void MoveBy(int32_t /*dx*/, int32_t /*dy*/) {}
    // A hidden object stays in the drawing but is not drawn and not hit.
    virtual void SetVisible(bool /*visible*/) {}
    virtual bool Visible() const { return true; }
    // Main colour (0x00BBGGRR): the pen of strokes, lines and shapes, the colour of texts.
    virtual void SetColour(uint32_t /*colour*/) {}
    virtual uint32_t Colour() const { return 0; }
    // Erasable objects are the pupil's marks: EraseRect rubs them out where they were drawn before
    // the erasure. Strokes and lines are erasable from the start; every other kind is not until
    // SetErasable(true) (the text tool's stamped texts want it).
    virtual void SetErasable(bool /*erasable*/) {}
    virtual bool Erasable() const { return false; }
    // Four display values whose meaning depends on the kind (named in each kind's header): slot 0 is
    // a text's wrap width and a selection list's mark colour, slot 1 a text's further display
    // setting; the scoreboard uses all four.
    virtual void SetDisplayValue(int32_t /*slot*/, int32_t /*value*/) {}
    virtual int32_t DisplayValue(int32_t /*slot*/) const { return 0; }

protected:
    // The engine copies its own objects (CopyDrawing); callers never copy them.
    ADBaseDrawObject(const ADBaseDrawObject&) = default;
    ADBaseDrawObject& operator=(const ADBaseDrawObject&) = default;
};

// Kind 6502: a freehand stroke, a polyline through the points in the order they came.
class ADBaseDrawStroke : public ADBaseDrawObject {
public:
    virtual void AddPoint(int32_t /*x*/, int32_t /*y*/) {}
    virtual void SetPenWidth(int32_t /*width*/) {}
    virtual int32_t PointCount() const { return 0; }
    // The stroke is drawn around a centre (the compass's pencil around its needle): points added from
    // now on are joined along the circle through them, and the engine reports the stroke as an arc
    // (ADBaseDrawEngine::PupilFigures).
    virtual void SetCentre(int32_t /*x*/, int32_t /*y*/) {}
};

// Kind 6503: a straight line. A line is in progress from SetLine until the engine's CommitLine:
// SetEnd follows the pointer; CommitLine fixes it (later SetEnd calls do nothing) and drops a line
// whose ends are the same point.
class ADBaseDrawLine : public ADBaseDrawObject {
public:
    virtual void SetLine(int32_t /*x1*/, int32_t /*y1*/, int32_t /*x2*/, int32_t /*y2*/) {}
    virtual void SetEnd(int32_t /*x*/, int32_t /*y*/) {}
    virtual void SetPenWidth(int32_t /*width*/) {}
    virtual bool Committed() const { return false; }
};
