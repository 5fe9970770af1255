/*
 * Holds a level's typed logic rectangles: Load and Save move them through the INI table, Touch
 * tests a probe box against one, and the editor list base class calls the overrides here to pick,
 * drag, copy and edit them. Names key the list: Add returns an existing rectangle of the same name
 * instead of adding a second. A drag runs Grab on the pick to choose an edge and offset, then
 * Follow when the rectangle drops.
 */
#include "ADLogicRects.h"

#include <algorithm>

#include "ADBaseStagework.h"
#include "ADDeviceContext.h"
#include "ADEditItem.h"
#include "ADGroundPolygon.h"
#include "ADTicks.h"

void ADLogicRects::Load(const ADIniTable& ini) {
    Clear();
    // Each key of the LogicRects section holds a rectangle's name as its value and names the
    // section holding that rectangle's fields.
    for (const std::string& key : ini.SectionKeys("LogicRects")) {
        Add(ini.ReadString("LogicRects", key, ""), ini.ReadInteger(key, "ID", -1),
            ini.ReadInteger(key, "X", 0), ini.ReadInteger(key, "Y", 0), ini.ReadInteger(key, "X2", 0),
            ini.ReadInteger(key, "Y2", 0), ini.ReadInteger(key, "Type", 0));
    }
}

void ADLogicRects::Save(ADIniTable& ini) const {
    // Sections are renumbered by position as Logic0, Logic1 and so on, so a rectangle's section
    // may change between loads.
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string section = "Logic" + std::to_string(i);
        const ADLogicRect& r = *items[i];
        ini.WriteString("LogicRects", section, r.name);
        ini.WriteInteger(section, "ID", r.id);
        ini.WriteInteger(section, "X", r.left);
        ini.WriteInteger(section, "Y", r.top);
        ini.WriteInteger(section, "X2", r.right);
        ini.WriteInteger(section, "Y2", r.bottom);
        ini.WriteInteger(section, "Type", r.type);
    }
}

ADLogicRect& ADLogicRects::Add(const std::string& name, int32_t id, int32_t left, int32_t top, int32_t right,
                               int32_t bottom, int32_t type) {
    // Duplicate names keep the first rectangle; the new values are ignored.
    if (ADLogicRect* existing = Find(name)) {
        return *existing;
    }
    items.push_back(Make(name, id, left, top, right, bottom, type));
    return *items.back();
}

std::unique_ptr<ADLogicRect> ADLogicRects::Make(const std::string& name, int32_t id, int32_t left,
                                                int32_t top, int32_t right, int32_t bottom, int32_t type) {
    auto rect = std::make_unique<ADLogicRect>();
    rect->name = name;
    rect->id = id;
    rect->left = left;
    rect->top = top;
    rect->right = right;
    rect->bottom = bottom;
    rect->type = type;
    return rect;
}

int32_t ADLogicRects::Touch(int index, int32_t l, int32_t t, int32_t r, int32_t b, int32_t& overlap) const {
    // An index outside the list returns kNoRect and leaves overlap unchanged.
    if (index < 0 || index >= Count()) {
        return kNoRect;
    }
    const ADLogicRect& rect = *items[static_cast<size_t>(index)];
    const int32_t il = std::max(l, rect.left);
    const int32_t it = std::max(t, rect.top);
    const int32_t ir = std::min(r, rect.right);
    const int32_t ib = std::min(b, rect.bottom);
    // Right and bottom are exclusive: a probe from 0 to 10 and a rectangle from 10 on share the
    // edge only, giving 10 >= 10 and no touch.
    if (il >= ir || it >= ib) {
        return kNoTouch;
    }
    // The overlap is taken from the probe's bottom: a probe ending at 120 on a rectangle topped at
    // 100 gives 20.
    overlap = b - rect.top;
    return rect.type;
}

void ADLogicRects::DrawFrames(ADDeviceContext* dc, int32_t ox, int32_t oy) const {
    if (dc == nullptr) {
        return;
    }
    for (const auto& r : items) {
        const int32_t l = r->left - ox;
        const int32_t t = r->top - oy;
        const int32_t rr = r->right - ox;
        const int32_t b = r->bottom - oy;
        // Rectangles wholly outside the device context after the offset are skipped.
        if (rr < 0 || b < 0 || l > dc->Width() || t > dc->Height()) {
            continue;
        }
        if (r->selected) {
            dc->DrawFocusRect(l, t, rr, b);
        } else {
            dc->FrameRect(l, t, rr, b, ADGroundTypeColour(r->type));
        }
    }
}

void ADLogicRects::HandleEdit(int32_t code, int32_t param1, ADEditRecord record) {
    if (!editing || record.Empty()) {
        return;
    }
    if (code == EDIT_DROP) {
        // The last selected rectangle drops, whichever one was dragged.
        if (ADLogicRect* r = LastSelected()) {
            Follow(*r, record.Point(), grab);
        }
        Unpick();
        return;
    }
    // Shared list codes handled by the base class end here.
    if (HandleVerb(code, record)) {
        return;
    }
    if (code == EDIT_ADD_RECT) {
        const ADEditRect& box = record.Rect();
        const uint32_t now = ADGetTickCount();
        // The tick count serves as both name and id; two adds in the same tick make one rectangle,
        // because Add keeps the first of a name.
        Add(std::to_string(now), static_cast<int32_t>(now), box.left, box.top, box.right, box.bottom, param1);
    } else if (code == EDIT_SET_RECT || code == EDIT_GET_RECT) {
        // Applies to every selected rectangle; fill is true only for EDIT_GET_RECT.
        ForSelected([&](ADLogicRect& r) { ExchangeRect(code == EDIT_GET_RECT, r, record.Rect()); });
    }
}

void ADLogicRects::ExchangeRect(bool fill, ADLogicRect& rect, ADEditRect& record) {
    ADEditRecord::Exchange(fill, record.left, rect.left);
    ADEditRecord::Exchange(fill, record.top, rect.top);
    ADEditRecord::Exchange(fill, record.right, rect.right);
    ADEditRecord::Exchange(fill, record.bottom, rect.bottom);
    ADEditRecord::Exchange(fill, record.type, rect.type);
}

bool ADLogicRects::Hits(const ADLogicRect& r, int32_t x, int32_t y) const {
    // Unlike Touch, all four edges count as inside.
    return r.left <= x && x <= r.right && r.top <= y && y <= r.bottom;
}

// The edge within the grip follows the pointer, else the whole rectangle; grab keeps only the offset
// that edge needs.
void ADLogicRects::Grab(ADLogicRect& r, const ADEditPoint& pointer, ADEditPoint& grab) {
    // The left and right edges are tested before top and bottom, so a pick at a corner drags a
    // side edge. Only the offset of the dragged axis changes.
    if (pointer.x <= r.left + kEdgeGrip) {
        r.dragEdge = DRAG_LEFT;
        grab.x = pointer.x - r.left;
    } else if (pointer.x >= r.right - kEdgeGrip) {
        r.dragEdge = DRAG_RIGHT;
        grab.x = pointer.x - r.right;
    } else if (pointer.y <= r.top + kEdgeGrip) {
        r.dragEdge = DRAG_TOP;
        grab.y = pointer.y - r.top;
    } else if (pointer.y >= r.bottom - kEdgeGrip) {
        r.dragEdge = DRAG_BOTTOM;
        grab.y = pointer.y - r.bottom;
    } else {
        r.dragEdge = DRAG_WHOLE;
        grab = {pointer.x - r.left, pointer.y - r.top};
    }
}

void ADLogicRects::Follow(ADLogicRect& r, const ADEditPoint& pointer, const ADEditPoint& grab) {
    switch (r.dragEdge) {
    // The width and height are kept while the top left follows the pointer.
    case DRAG_WHOLE: {
        const int32_t w = r.right - r.left;
        const int32_t h = r.bottom - r.top;
        r.left = pointer.x - grab.x;
        r.top = pointer.y - grab.y;
        r.right = r.left + w;
        r.bottom = r.top + h;
        break;
    }
    case DRAG_LEFT:
        r.left = pointer.x - grab.x;
        // With right at 50 and the left edge dragged to 60, left becomes 48.
        r.left = r.left > r.right ? r.right - kSmallestSide : r.left;
        break;
    case DRAG_RIGHT:
        r.right = pointer.x - grab.x;
        // An edge dragged past its opposite is put back kSmallestSide beyond it, keeping the box
        // the right way round.
        r.right = r.right < r.left ? r.left + kSmallestSide : r.right;
        break;
    case DRAG_TOP:
        r.top = pointer.y - grab.y;
        r.top = r.top > r.bottom ? r.bottom - kSmallestSide : r.top;
        break;
    case DRAG_BOTTOM:
        r.bottom = pointer.y - grab.y;
        r.bottom = r.bottom < r.top ? r.top + kSmallestSide : r.bottom;
        break;
    default:
        break;
    }
}

void ADLogicRects::MoveBy(ADLogicRect& r, const ADEditPoint& delta) {
    r.left += delta.x;
    r.right += delta.x;
    r.top += delta.y;
    r.bottom += delta.y;
}

std::unique_ptr<ADLogicRect> ADLogicRects::Clone(const ADLogicRect& r) const {
    auto copy = std::make_unique<ADLogicRect>(r);
    // The clone keeps the name and id; only the selection is cleared.
    copy->selected = false;
    return copy;
}

// The copy is named after the original and the tick count, unless that name is taken; the offset
// moves its left and top edges only.
std::unique_ptr<ADLogicRect> ADLogicRects::CopyOf(const ADLogicRect& r, const ADEditPoint& offset) {
    const std::string name = r.name + ":" + std::to_string(ADGetTickCount());
    // A null result means no copy is made.
    if (Find(name) != nullptr) {
        return nullptr;
    }
    return Make(name, r.id, r.left + offset.x, r.top + offset.y, r.right, r.bottom, r.type);
}

// Only id, name and the top left pass to the edit item.
void ADLogicRects::FillItem(const ADLogicRect& r, ADEditItem& record) const {
    record.id = r.id;
    ADEditItem::Put(record.name, r.name);
    record.x = r.left;
    record.y = r.top;
}

// Right and bottom stay put, so changing x or y changes the size rather than moving the rectangle.
void ADLogicRects::SetItem(ADLogicRect& r, const ADEditItem& record) {
    r.name = ADEditItem::Get(record.name);
    r.left = record.x;
    r.top = record.y;
}
