/*
 * Keeps the objects of a drawing and paints them. Objects made by MakeObject or Adopt are owned in
 * owned and found through index from the interface callers hold; drawing is the paint order, where
 * an entry without a node is an erase rectangle. The diagram grid and the playing script are held
 * apart: the grid lives as long as the engine and is only reset, and the script is advanced each
 * frame but never listed in drawing. Draw paints objects that are not erasable straight away and
 * passes the erasable ones and the erasures to the pupil's layer. Changed marks the object list
 * behind ObjectCount and ObjectAt as stale.
 */
#include "ADDrawEngine.h"

#include <algorithm>
#include <cstdio>

#include "ADBaseFileSystem.h"
#include "ADDeviceContext.h"
#include "ADDrawScript.h"
#include "ADDrawingReader.h"
#include "ADDrawingRunner.h"
#include "ADFigureReport.h"
#include "ADInputGrid.h"
#include "ADLine.h"
#include "ADScoreboard.h"
#include "ADSelectionList.h"
#include "ADStroke.h"
#include "ADTextObject.h"
#include "ADTicks.h"

namespace {

// The whole game file as text when it exists and is of a sensible size.
bool ReadGameText(ADBaseFileSystem* files, const std::string& name, std::string& out) {
    if (files == nullptr) {
        return false;
    }
    // The size is checked before reading, so an empty or oversized file is never loaded, and the
    // text read is checked against the same limit again.
    const int32_t size = files->FileSize(name);
    if (size <= 0 || static_cast<size_t>(size) > kMaxDrawingBytes) {
        return false;
    }
    std::optional<std::string> bytes = ADReadGameFile(files, name);
    if (!bytes || bytes->size() > kMaxDrawingBytes) {
        return false;
    }
    out = std::move(*bytes);
    return true;
}

// Each parse error goes to stderr, with the drawing's name cut to 80 characters.
void Report(const std::string& what, const ADDrawing& drawing) {
    for (const std::string& error : drawing.errors) {
        std::fprintf(stderr, "Drawing %s: %s\n", what.substr(0, 80).c_str(), error.c_str());
    }
}

// A drawing text that is one word naming a game file stands for that file's text.
bool NamesFile(ADBaseFileSystem* files, const std::string& text) {
    // Any text with a blank, a ';' or a line break is drawing source itself, not a file name.
    return files != nullptr && !text.empty() && text.find_first_of(" \t;\r\n") == std::string::npos &&
           files->FileExists(text);
}

} // namespace

ADDrawEngine::ADDrawEngine() : diagram(std::make_unique<ADDiagramGrid>()) {}

ADDrawEngine::~ADDrawEngine() = default;

// Every object made here is destroyed, so pointers from MakeObject are no longer valid. The
// diagram is only reset, so the pointer from Diagram stays valid; Clear also stops any playing
// script.
void ADDrawEngine::Clear() {
    drawing.clear();
    index.clear();
    owned.clear();
    diagram->Reset();
    script.reset();
    Changed();
}

// The new object is owned and indexed but not yet in the drawing; Add puts it there. Unknown
// kinds, the diagram and scripts give null.
ADBaseDrawObject* ADDrawEngine::MakeObject(int32_t kind) {
    std::unique_ptr<ADDrawNode> node;
    switch (kind) {
    case DK_STROKE:
        node = std::make_unique<ADStroke>();
        break;
    case DK_LINE:
        node = std::make_unique<ADLine>();
        break;
    case DK_TEXT:
        node = std::make_unique<ADTextObject>();
        break;
    case DK_LIST:
        node = std::make_unique<ADSelectionList>();
        break;
    case DK_GRID:
        node = std::make_unique<ADInputGrid>();
        break;
    case DK_SCOREBOARD:
        node = std::make_unique<ADScoreboard>();
        break;
    default:
        return nullptr;
    }
    ADBaseDrawObject* object = &node->Object();
    index[object] = node.get();
    owned.push_back(std::move(node));
    return object;
}

// The diagram is not in index but is still recognised as one of the engine's objects.
ADDrawNode* ADDrawEngine::NodeOf(const ADBaseDrawObject* object) const {
    if (object == nullptr) {
        return nullptr;
    }
    if (object == diagram.get()) {
        return diagram.get();
    }
    const auto found = index.find(object);
    return found != index.end() ? found->second : nullptr;
}

bool ADDrawEngine::Holds(const ADBaseDrawObject& object) const {
    return NodeOf(&object) != nullptr;
}

// The search runs from the end, and the size of drawing means not found.
size_t ADDrawEngine::FindEntry(const ADDrawNode* node) const {
    for (size_t i = drawing.size(); i-- > 0;) {
        if (drawing[i].node == node) {
            return i;
        }
    }
    return drawing.size();
}

ADDrawNode* ADDrawEngine::Adopt(std::unique_ptr<ADDrawNode> node) {
    // When the drawing is full, the node is destroyed on return and null comes back.
    if (!node || drawing.size() >= kMaxEntries) {
        return nullptr;
    }
    ADDrawNode* raw = node.get();
    index[&raw->Object()] = raw;
    owned.push_back(std::move(node));
    drawing.push_back({raw, {}});
    Changed();
    return raw;
}

bool ADDrawEngine::Add(ADBaseDrawObject* object) {
    ADDrawNode* node = NodeOf(object);
    // Refuses objects not made here, the diagram (which ShowDiagram puts in) and objects already
    // listed, so each object appears at most once.
    if (node == nullptr || node == diagram.get() || FindEntry(node) != drawing.size() ||
        drawing.size() >= kMaxEntries) {
        return false;
    }
    drawing.push_back({node, {}});
    Changed();
    return true;
}

// Only the entry goes; the object stays owned and can be added again.
bool ADDrawEngine::Remove(ADBaseDrawObject* object) {
    ADDrawNode* node = NodeOf(object);
    const size_t at = FindEntry(node);
    if (node == nullptr || at == drawing.size()) {
        return false;
    }
    drawing.erase(drawing.begin() + static_cast<std::ptrdiff_t>(at));
    Changed();
    return true;
}

void ADDrawEngine::Discard(ADBaseDrawObject* object) {
    // A script is never in index, so it is matched through its own node and simply stopped.
    if (object != nullptr && script && object == &static_cast<ADDrawNode&>(*script).Object()) {
        script.reset();
        return;
    }
    ADDrawNode* node = NodeOf(object);
    if (node == nullptr) {
        return;
    }
    // Removed from the drawing first, so no entry is left pointing at a destroyed node.
    Remove(object);
    // The diagram is reset, never destroyed.
    if (node == diagram.get()) {
        diagram->Reset();
        return;
    }
    index.erase(object);
    const auto found =
        std::find_if(owned.begin(), owned.end(),
                     [node](const std::unique_ptr<ADDrawNode>& item) { return item.get() == node; });
    if (found != owned.end()) {
        // From here on the caller's pointer to the object must not be used.
        owned.erase(found);
    }
}

void ADDrawEngine::ShowDiagram() {
    if (FindEntry(diagram.get()) == drawing.size() && drawing.size() < kMaxEntries) {
        drawing.push_back({diagram.get(), {}});
        Changed();
    }
}

bool ADDrawEngine::Animating() {
    if (script && script->Animating()) {
        return true;
    }
    return std::any_of(drawing.begin(), drawing.end(),
                       [](const Entry& entry) { return entry.node != nullptr && entry.node->Animating(); });
}

void ADDrawEngine::Draw(ADDeviceContext* dc, int32_t x, int32_t y) {
    if (dc == nullptr) {
        return;
    }
    // The script and all listed objects are advanced to the same tick before anything is painted.
    const uint32_t now = ADGetTickCount();
    if (script) {
        script->Advance(now);
    }
    for (const Entry& entry : drawing) {
        if (entry.node != nullptr) {
            entry.node->Advance(now);
        }
    }
    // Plain objects straight onto the frame; the pupil's marks and the erasures go to the layer, but
    // for a line still in progress, which follows the pointer and goes on top.
    steps.clear();
    ADDrawNode* lineInProgress = nullptr;
    for (const Entry& entry : drawing) {
        if (entry.node == nullptr) {
            // An erasure before any layer step is skipped, as there is nothing on the layer yet
            // for it to rub out.
            if (!steps.empty()) {
                steps.push_back({nullptr, entry.erase});
            }
            continue;
        }
        ADBaseDrawObject& object = entry.node->Object();
        if (!object.Visible()) {
            continue;
        }
        if (!object.Erasable()) {
            entry.node->Paint(*dc, x, y);
        } else if (object.Kind() == DK_LINE && !static_cast<ADLine*>(entry.node)->Committed()) {
            lineInProgress = entry.node;
        } else {
            steps.push_back({entry.node, {}});
        }
    }
    // The layer gets marks and erasures in drawing order, so each erasure only rubs out what came
    // before it.
    layer.Draw(*dc, x, y, steps);
    if (lineInProgress != nullptr) {
        lineInProgress->Paint(*dc, x, y);
    }
}

void ADDrawEngine::EraseRect(int32_t x, int32_t y, int32_t width, int32_t height) {
    // Empty rectangles and a full drawing are ignored. Changed is not needed because erasures are
    // not counted as objects.
    if (width <= 0 || height <= 0 || drawing.size() >= kMaxEntries) {
        return;
    }
    drawing.push_back({nullptr, {x, y, width, height}});
}

void ADDrawEngine::CommitLine() {
    // Lines that fail to commit are gathered first and discarded afterwards, since Discard erases
    // entries from drawing while the loop walks it.
    std::vector<ADBaseDrawObject*> dropped;
    for (const Entry& entry : drawing) {
        if (entry.node == nullptr || entry.node->Object().Kind() != DK_LINE) {
            continue;
        }
        auto* line = static_cast<ADLine*>(entry.node);
        if (!line->Committed() && !line->Commit()) {
            dropped.push_back(line);
        }
    }
    for (ADBaseDrawObject* line : dropped) {
        Discard(line);
    }
}

std::vector<ADPupilFigure> ADDrawEngine::PupilFigures() const {
    std::vector<ADLayerStep> drawn;
    drawn.reserve(drawing.size());
    for (const Entry& entry : drawing) {
        // Erasures go along as well, so the report sees what was rubbed out and in which order.
        drawn.push_back({entry.node, entry.erase});
    }
    return ADFigureReport::Collect(drawn, diagram.get());
}

bool ADDrawEngine::CopyDrawing(ADBaseDrawEngine* source) {
    auto* other = dynamic_cast<ADDrawEngine*>(source);
    if (other == nullptr || other == this) {
        return false;
    }
    // Clear also stops this engine's script, and the source's script is not copied.
    Clear();
    for (const Entry& entry : other->drawing) {
        if (entry.node == nullptr) {
            drawing.push_back(entry);
        } else if (entry.node == other->diagram.get()) {
            // The diagram is copied into this engine's own grid, so its lifetime rule still holds.
            diagram->CopyFrom(*other->diagram);
            drawing.push_back({diagram.get(), {}});
        } else if (std::unique_ptr<ADDrawNode> copy = entry.node->Clone()) {
            Adopt(std::move(copy));
        }
    }
    Changed();
    return true;
}

bool ADDrawEngine::RunDrawing(ADBaseFileSystem* files, const std::string& drawingText) {
    std::string source = drawingText;
    const size_t first = drawingText.find_first_not_of(" \t");
    const size_t last = drawingText.find_last_not_of(" \t");
    // Only blanks and tabs are trimmed, so a drawing text of line breaks alone still counts as not
    // empty.
    const std::string trimmed =
        first == std::string::npos ? std::string() : drawingText.substr(first, last - first + 1);
    if (trimmed.empty()) {
        return false;
    }
    if (NamesFile(files, trimmed) && !ReadGameText(files, trimmed, source)) {
        std::fprintf(stderr, "Drawing %s: not read\n", trimmed.substr(0, 80).c_str());
        return false;
    }
    const ADDrawing parsed = ADReadDrawing(source);
    Report(trimmed, parsed);
    ADDrawingRunner runner(*this, files);
    const uint32_t now = ADGetTickCount();
    // All commands run at once at the same tick; the durations Run returns are not waited for
    // here.
    for (const ADDrawCommand& command : parsed.commands) {
        runner.Run(command, now);
    }
    // True when any command was read, or when there were no errors, so a text of comments alone
    // also gives true.
    return !parsed.commands.empty() || parsed.errors.empty();
}

bool ADDrawEngine::PlayScript(ADBaseFileSystem* files, const std::string& fileName) {
    // Any script already playing stops even when the new file cannot be read.
    script.reset();
    std::string source;
    if (!ReadGameText(files, fileName, source)) {
        std::fprintf(stderr, "Drawing script %s: not read\n", fileName.substr(0, 80).c_str());
        return false;
    }
    ADDrawing parsed = ADReadDrawing(source);
    Report(fileName, parsed);
    // The script keeps the current tick as its start, and Draw advances it each frame.
    script = std::make_unique<ADDrawScript>(*this, files, std::move(parsed.commands), ADGetTickCount());
    return true;
}

ADBaseDrawScript* ADDrawEngine::ScriptObject() {
    return script.get();
}

ADBaseDiagramGrid* ADDrawEngine::DiagramGrid() {
    // Null while the grid is empty or not in the drawing, so callers only see a shown diagram.
    return diagram->Empty() || FindEntry(diagram.get()) == drawing.size() ? nullptr : diagram.get();
}

ADBaseInputGrid* ADDrawEngine::GridAt(int32_t x, int32_t y) {
    // The search runs from the end, so of overlapping grids the one painted last, on top, wins.
    for (size_t i = drawing.size(); i-- > 0;) {
        ADDrawNode* node = drawing[i].node;
        if (node == nullptr || node->Object().Kind() != DK_GRID) {
            continue;
        }
        auto* grid = static_cast<ADInputGrid*>(node);
        int32_t column = 0;
        int32_t row = 0;
        if (grid->CellAt(x, y, column, row)) {
            return grid;
        }
    }
    return nullptr;
}

int32_t ADDrawEngine::ObjectCount() const {
    // The list is rebuilt only after Changed; it holds every listed node in drawing order, with
    // the diagram when it is shown.
    if (!objectsValid) {
        objects.clear();
        for (const Entry& entry : drawing) {
            if (entry.node != nullptr) {
                objects.push_back(entry.node);
            }
        }
        objectsValid = true;
    }
    return static_cast<int32_t>(objects.size());
}

ADBaseDrawObject* ADDrawEngine::ObjectAt(int32_t at) {
    if (at < 0 || at >= ObjectCount()) {
        return nullptr;
    }
    return &objects[static_cast<size_t>(at)]->Object();
}
