#pragma once
// The invisible, typed zones of a level (stored in the player file, section "LogicRects"): where the
// player may climb up (1), climb down (2), and the top of a ladder (3).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ADEditList.h"
#include "ADIniTable.h"

class ADDeviceContext;

// Which part of a rectangle a drag moves.
enum ADDragEdge : int32_t { DRAG_WHOLE = 0, DRAG_LEFT = 1, DRAG_RIGHT = 2, DRAG_TOP = 3, DRAG_BOTTOM = 4 };

struct ADLogicRect {
    std::string name;
    int32_t id = -1;
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    bool selected = false;
    int32_t dragEdge = DRAG_WHOLE;
    int32_t type = 0;
};

// Editable as a list: a pick toggles the topmost rectangle hit; nudge, copy, duplicate and drop take
// the last selected one.
class ADLogicRects final : public ADEditList<ADLogicRect> {
public:
    ADLogicRects() : ADEditList(ADEditPick::TOGGLE_TOPMOST, ADEditSource::LAST_SELECTED) {}

    static constexpr int32_t kNoRect = -2;
    static constexpr int32_t kNoTouch = -1;

    void Load(const ADIniTable& ini);
    void Save(ADIniTable& ini) const;
    ADLogicRect& Add(const std::string& name, int32_t id, int32_t left, int32_t top, int32_t right,
                     int32_t bottom, int32_t type);
    // The rectangle's type when the probe box meets it (right and bottom edges exclusive), with the
    // overlap = probe bottom - rectangle top; -1 when they do not meet; -2 without rectangle.
    int32_t Touch(int index, int32_t l, int32_t t, int32_t r, int32_t b, int32_t& overlap) const;
    void DrawFrames(ADDeviceContext* dc, int32_t ox, int32_t oy) const;
    void HandleEdit(int32_t code, int32_t param1, ADEditRecord record);

    bool editing = false;

private:
    // How near (in pixels) to an edge a pick grabs that edge.
    static constexpr int32_t kEdgeGrip = 2;
    // The width or height an edge dragged past the opposite one leaves.
    static constexpr int32_t kSmallestSide = 2;

    static std::unique_ptr<ADLogicRect> Make(const std::string& name, int32_t id, int32_t left, int32_t top,
                                             int32_t right, int32_t bottom, int32_t type);
    // Codes EDIT_SET_RECT and EDIT_GET_RECT (fill).
    static void ExchangeRect(bool fill, ADLogicRect& rect, ADEditRect& record);
    bool Hits(const ADLogicRect& rect, int32_t x, int32_t y) const override;
    void Grab(ADLogicRect& rect, const ADEditPoint& pointer, ADEditPoint& grab) override;
    void Follow(ADLogicRect& rect, const ADEditPoint& pointer, const ADEditPoint& grab) override;
    void MoveBy(ADLogicRect& rect, const ADEditPoint& delta) override;
    std::unique_ptr<ADLogicRect> Clone(const ADLogicRect& rect) const override;
    std::unique_ptr<ADLogicRect> CopyOf(const ADLogicRect& rect, const ADEditPoint& offset) override;
    void FillItem(const ADLogicRect& rect, ADEditItem& record) const override;
    void SetItem(ADLogicRect& rect, const ADEditItem& record) override;
};
