#pragma once
// The invisible, typed zones of a level (stored in the player file, section "LogicRects"): where the
// player may climb up (1), climb down (2), and the top of a ladder (3).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ADIniTable.h"

class ADDeviceContext;

struct ADLogicRect {
    std::string name;
    int32_t id = -1;
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    bool selected = false;
    int32_t dragEdge = 0; // 0 whole rectangle, 1 left, 2 right, 3 top, 4 bottom
    int32_t type = 0;
};

class ADLogicRects {
public:
    static constexpr int32_t kNoRect = -2;
    static constexpr int32_t kNoTouch = -1;

    void Load(const ADIniTable& ini);
    void Save(ADIniTable& ini) const;
    ADLogicRect* At(int index);
    ADLogicRect* Find(const std::string& name);
    ADLogicRect& Add(const std::string& name, int32_t id, int32_t left, int32_t top, int32_t right,
                     int32_t bottom, int32_t type);
    void Clear() { rects.clear(); }
    int Count() const { return static_cast<int>(rects.size()); }
    // The rectangle's type when the probe box meets it (right and bottom edges exclusive), with the
    // overlap = probe bottom - rectangle top; -1 when they do not meet; -2 without rectangle.
    int32_t Touch(int index, int32_t l, int32_t t, int32_t r, int32_t b, int32_t& overlap) const;
    void DrawFrames(ADDeviceContext* dc, int32_t ox, int32_t oy) const;
    void HandleEdit(int32_t code, int32_t param1, void* record);

    bool editing = false;

private:
    ADLogicRect* FirstSelected();
    ADLogicRect* LastSelected();
    void Follow(ADLogicRect& rect, int32_t x, int32_t y) const;

    std::vector<std::unique_ptr<ADLogicRect>> rects;
    int32_t grabX = 0;
    int32_t grabY = 0;
    std::unique_ptr<ADLogicRect> clipboard;
    ADLogicRect* dragged = nullptr;
};
