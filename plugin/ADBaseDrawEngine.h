#pragma once
// The draw engine (type 6501): the pupil's drawing and every object a problem screen shows besides
// pictures (texts, selection lists, input grids, the scoreboard, the diagram grid, drawing scripts).
// The drawing is the list of objects added to it, drawn in the order they were added, with the
// pupil's erasable marks (strokes, lines, erasable texts) on top of the others; EraseRect rubs out
// the marks drawn before it, never those drawn after. The drawing-text and script formats are
// described in modules/draw/README.md.
#include <cstdint>
#include <string>
#include <vector>

#include "ADBaseDiagramGrid.h"
#include "ADBaseDrawObject.h"
#include "ADBaseDrawScript.h"
#include "ADBaseDrawText.h"
#include "ADBaseInputGrid.h"
#include "ADBaseScoreboard.h"
#include "ADBaseSelectionList.h"
#include "ADPluginObject.h"

class ADBaseFileSystem;
class ADDeviceContext;

// One thing the pupil drew, as PupilFigures reports it (screen pixels; grid points in the diagram's
// own coordinates).
enum class ADPupilFigureKind { ARC, SEGMENT, GRID_POINT };
struct ADPupilFigure {
    ADPupilFigureKind kind = ADPupilFigureKind::SEGMENT;
    // Arc: its centre; segment: its start; grid point: its coordinates.
    double x1 = 0;
    double y1 = 0;
    // Segment: its end.
    double x2 = 0;
    double y2 = 0;
    // Arc: its radius and how many degrees of the whole circle it covers (360: a closed circle).
    double radius = 0;
    double degrees = 0;
};

class ADBaseDrawEngine : public ADPluginObject {
public:
    // Removes every object from the drawing and destroys every object this engine made; the
    // diagram grid is emptied and the script stopped.
    virtual void Clear() {}
    // A new object of a kind (DK_STROKE, DK_LINE, DK_TEXT, DK_LIST, DK_GRID, DK_SCOREBOARD), not yet
    // in the drawing; null for any other kind. The engine owns it (see ADBaseDrawObject.h).
    virtual ADBaseDrawObject* MakeObject(int32_t /*kind*/) { return nullptr; }
    // Appends an object this engine made to the drawing; false for a foreign object or one already in.
    virtual bool Add(ADBaseDrawObject* /*object*/) { return false; }
    // Takes an object out of the drawing; it stays alive (it can be added again) until Clear.
    virtual bool Remove(ADBaseDrawObject* /*object*/) { return false; }
    // Takes an object out of the drawing and destroys it at once.
    virtual void Discard(ADBaseDrawObject* /*object*/) {}
    // Paints the drawing onto dc with (x, y) as its origin. Scoreboards count and scripts run here.
    virtual void Draw(ADDeviceContext* /*dc*/, int32_t /*x*/, int32_t /*y*/) {}
    // True while time alone changes what Draw paints (a script playing, a text being typed, a
    // scoreboard counting). An engine that cannot tell answers true, and is drawn every frame.
    virtual bool Animating() { return true; }
    // Rubs out the erasable marks drawn so far inside (x, y, width, height); marks drawn later stay.
    virtual void EraseRect(int32_t /*x*/, int32_t /*y*/, int32_t /*width*/, int32_t /*height*/) {}
    // Ends every straight line in progress (see ADBaseDrawLine).
    virtual void CommitLine() {}
    // Replaces this engine's drawing by a copy of another engine's drawing: its objects (new ones,
    // owned here), its erasures and its diagram grid. Copying from itself or from null does nothing.
    virtual bool CopyDrawing(ADBaseDrawEngine* /*source*/) { return false; }
    // Draws a drawing text into the drawing: either the text itself (commands separated by line
    // breaks or ';') or, when it is one word naming a game file, that file's text. False when nothing
    // could be read; a bad command is skipped and the others still drawn.
    virtual bool RunDrawing(ADBaseFileSystem* /*files*/, const std::string& /*drawingText*/) { return false; }
    // Reads a drawing script from a game file and starts playing it (replacing a script that still
    // plays); false when the file cannot be read.
    virtual bool PlayScript(ADBaseFileSystem* /*files*/, const std::string& /*fileName*/) { return false; }
    // The script last started with PlayScript, null when none; valid until Clear.
    virtual ADBaseDrawScript* ScriptObject() { return nullptr; }
    // The diagram grid when the drawing has one, else null. The object itself lives as long as the
    // engine, so a tool may keep the pointer across Clear (it is then empty: width and height 0).
    virtual ADBaseDiagramGrid* DiagramGrid() { return nullptr; }
    // The visible input grid of the drawing under a point (the last added wins), else null.
    virtual ADBaseInputGrid* GridAt(int32_t /*x*/, int32_t /*y*/) { return nullptr; }
    // The objects of the drawing in drawing order (a second engine's objects are moved with MoveBy).
    virtual int32_t ObjectCount() const { return 0; }
    virtual ADBaseDrawObject* ObjectAt(int32_t /*index*/) { return nullptr; }
    // What the pupil drew and did not rub out: the compass's arcs (strokes with a centre; those around
    // one centre with one radius are one arc), the straight lines, and the diagram grid's marked
    // points. Freehand strokes and the figures of drawing texts are not reported.
    virtual std::vector<ADPupilFigure> PupilFigures() const { return {}; }

    // Typed makers for the kinds of MakeObject.
    ADBaseDrawStroke* MakeStroke() { return static_cast<ADBaseDrawStroke*>(MakeObject(DK_STROKE)); }
    ADBaseDrawLine* MakeLine() { return static_cast<ADBaseDrawLine*>(MakeObject(DK_LINE)); }
    ADBaseDrawText* MakeText() { return static_cast<ADBaseDrawText*>(MakeObject(DK_TEXT)); }
    ADBaseSelectionList* MakeList() { return static_cast<ADBaseSelectionList*>(MakeObject(DK_LIST)); }
    ADBaseInputGrid* MakeGrid() { return static_cast<ADBaseInputGrid*>(MakeObject(DK_GRID)); }
    ADBaseScoreboard* MakeScoreboard() { return static_cast<ADBaseScoreboard*>(MakeObject(DK_SCOREBOARD)); }

protected:
    ~ADBaseDrawEngine() = default;
};
