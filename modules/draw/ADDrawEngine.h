#pragma once
// The draw engine (type 6501).
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ADBaseDrawEngine.h"
#include "ADDiagramGrid.h"
#include "ADDrawNode.h"
#include "ADPupilLayer.h"

class ADDrawScript;

class ADDrawEngine final : public ADBaseDrawEngine {
public:
    ADDrawEngine();
    ~ADDrawEngine();

    void Clear() override;
    ADBaseDrawObject* MakeObject(int32_t kind) override;
    bool Add(ADBaseDrawObject* object) override;
    bool Remove(ADBaseDrawObject* object) override;
    void Discard(ADBaseDrawObject* object) override;
    void Draw(ADDeviceContext* dc, int32_t x, int32_t y) override;
    bool Animating() override;
    void EraseRect(int32_t x, int32_t y, int32_t width, int32_t height) override;
    void CommitLine() override;
    bool CopyDrawing(ADBaseDrawEngine* source) override;
    bool RunDrawing(ADBaseFileSystem* files, const std::string& drawingText) override;
    bool PlayScript(ADBaseFileSystem* files, const std::string& fileName) override;
    ADBaseDrawScript* ScriptObject() override;
    ADBaseDiagramGrid* DiagramGrid() override;
    ADBaseInputGrid* GridAt(int32_t x, int32_t y) override;
    int32_t ObjectCount() const override;
    ADBaseDrawObject* ObjectAt(int32_t index) override;
    std::vector<ADPupilFigure> PupilFigures() const override;

    // For the drawing commands: takes a new object and appends it to the drawing.
    ADDrawNode* Adopt(std::unique_ptr<ADDrawNode> node);
    // Whether an object was made here and still lives.
    bool Holds(const ADBaseDrawObject& object) const;
    ADDiagramGrid& Diagram() { return *diagram; }
    // Puts the diagram grid into the drawing unless it is there.
    void ShowDiagram();
    const ADPupilLayer& Layer() const { return layer; }

    // Most erasures kept; beyond it the oldest marks are already long rubbed out or redrawn.
    static constexpr size_t kMaxEntries = 100000;

private:
    struct Entry {
        ADDrawNode* node = nullptr; // null: an erasure
        ADEraseRect erase;
    };
    ADDrawNode* NodeOf(const ADBaseDrawObject* object) const;
    size_t FindEntry(const ADDrawNode* node) const;
    void Changed() { objectsValid = false; }

    std::vector<std::unique_ptr<ADDrawNode>> owned;
    std::unordered_map<const ADBaseDrawObject*, ADDrawNode*> index;
    std::vector<Entry> drawing;
    // Lives as long as the engine, so tools may keep it (see DiagramGrid).
    std::unique_ptr<ADDiagramGrid> diagram;
    std::unique_ptr<ADDrawScript> script;
    ADPupilLayer layer;
    std::vector<ADLayerStep> steps; // reused every frame
    mutable std::vector<ADDrawNode*> objects;
    mutable bool objectsValid = false;
};
