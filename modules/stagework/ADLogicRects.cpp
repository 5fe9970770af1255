#include "ADLogicRects.h"

#include <algorithm>

#include "ADBaseStagework.h"
#include "ADDeviceContext.h"
#include "ADEditItem.h"
#include "ADGroundPolygon.h"
#include "ADKeyState.h"
#include "ADTicks.h"

void ADLogicRects::Load(const ADIniTable& ini) {
    rects.clear();
    dragged = nullptr;
    for (const std::string& key : ini.SectionKeys("LogicRects")) {
        Add(ini.ReadString("LogicRects", key, ""), ini.ReadInteger(key, "ID", -1),
            ini.ReadInteger(key, "X", 0), ini.ReadInteger(key, "Y", 0), ini.ReadInteger(key, "X2", 0),
            ini.ReadInteger(key, "Y2", 0), ini.ReadInteger(key, "Type", 0));
    }
}

void ADLogicRects::Save(ADIniTable& ini) const {
    for (size_t i = 0; i < rects.size(); ++i) {
        const std::string section = "Logic" + std::to_string(i);
        const ADLogicRect& r = *rects[i];
        ini.WriteString("LogicRects", section, r.name);
        ini.WriteInteger(section, "ID", r.id);
        ini.WriteInteger(section, "X", r.left);
        ini.WriteInteger(section, "Y", r.top);
        ini.WriteInteger(section, "X2", r.right);
        ini.WriteInteger(section, "Y2", r.bottom);
        ini.WriteInteger(section, "Type", r.type);
    }
}

ADLogicRect* ADLogicRects::At(int index) {
    return index >= 0 && index < Count() ? rects[static_cast<size_t>(index)].get() : nullptr;
}

ADLogicRect* ADLogicRects::Find(const std::string& name) {
    for (auto& r : rects) {
        if (r->name == name) {
            return r.get();
        }
    }
    return nullptr;
}

ADLogicRect& ADLogicRects::Add(const std::string& name, int32_t id, int32_t left, int32_t top, int32_t right,
                               int32_t bottom, int32_t type) {
    if (ADLogicRect* existing = Find(name)) {
        return *existing;
    }
    auto rect = std::make_unique<ADLogicRect>();
    rect->name = name;
    rect->id = id;
    rect->left = left;
    rect->top = top;
    rect->right = right;
    rect->bottom = bottom;
    rect->type = type;
    rects.push_back(std::move(rect));
    return *rects.back();
}

int32_t ADLogicRects::Touch(int index, int32_t l, int32_t t, int32_t r, int32_t b, int32_t& overlap) const {
    if (index < 0 || index >= Count()) {
        return kNoRect;
    }
    const ADLogicRect& rect = *rects[static_cast<size_t>(index)];
    const int32_t il = std::max(l, rect.left);
    const int32_t it = std::max(t, rect.top);
    const int32_t ir = std::min(r, rect.right);
    const int32_t ib = std::min(b, rect.bottom);
    if (il >= ir || it >= ib) {
        return kNoTouch;
    }
    overlap = b - rect.top;
    return rect.type;
}

void ADLogicRects::DrawFrames(ADDeviceContext* dc, int32_t ox, int32_t oy) const {
    if (dc == nullptr) {
        return;
    }
    for (const auto& r : rects) {
        const int32_t l = r->left - ox;
        const int32_t t = r->top - oy;
        const int32_t rr = r->right - ox;
        const int32_t b = r->bottom - oy;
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

ADLogicRect* ADLogicRects::FirstSelected() {
    for (auto& r : rects) {
        if (r->selected) {
            return r.get();
        }
    }
    return nullptr;
}

ADLogicRect* ADLogicRects::LastSelected() {
    for (auto it = rects.rbegin(); it != rects.rend(); ++it) {
        if ((*it)->selected) {
            return it->get();
        }
    }
    return nullptr;
}

void ADLogicRects::Follow(ADLogicRect& r, int32_t x, int32_t y) const {
    switch (r.dragEdge) {
    case 0: {
        const int32_t w = r.right - r.left;
        const int32_t h = r.bottom - r.top;
        r.left = x - grabX;
        r.top = y - grabY;
        r.right = r.left + w;
        r.bottom = r.top + h;
        break;
    }
    case 1:
        r.left = x - grabX;
        if (r.left > r.right) {
            r.left = r.right - 2;
        }
        break;
    case 2:
        r.right = x - grabX;
        if (r.right < r.left) {
            r.right = r.left + 2;
        }
        break;
    case 3:
        r.top = y - grabY;
        if (r.top > r.bottom) {
            r.top = r.bottom - 2;
        }
        break;
    case 4:
        r.bottom = y - grabY;
        if (r.bottom < r.top) {
            r.bottom = r.top + 2;
        }
        break;
    default:
        break;
    }
}

void ADLogicRects::HandleEdit(int32_t code, int32_t param1, void* record) {
    if (!editing || record == nullptr) {
        return;
    }
    const auto* p = static_cast<const ADEditPoint*>(record);
    const auto tickName = [] { return std::to_string(ADGetTickCount()); };
    switch (code) {
    case EDIT_PICK:
        if (!ADIsKeyDown(VK_SHIFT)) {
            for (auto& r : rects) {
                r->selected = false;
            }
        }
        dragged = nullptr;
        for (auto it = rects.rbegin(); it != rects.rend(); ++it) {
            ADLogicRect& r = **it;
            if (r.left <= p->x && p->x <= r.right && r.top <= p->y && p->y <= r.bottom) {
                r.selected = !r.selected;
                dragged = &r;
                if (p->x <= r.left + 2) {
                    r.dragEdge = 1;
                    grabX = p->x - r.left;
                } else if (p->x >= r.right - 2) {
                    r.dragEdge = 2;
                    grabX = p->x - r.right;
                } else if (p->y <= r.top + 2) {
                    r.dragEdge = 3;
                    grabY = p->y - r.top;
                } else if (p->y >= r.bottom - 2) {
                    r.dragEdge = 4;
                    grabY = p->y - r.bottom;
                } else {
                    r.dragEdge = 0;
                    grabX = p->x - r.left;
                    grabY = p->y - r.top;
                }
                break;
            }
        }
        return;
    case EDIT_DROP:
        if (ADLogicRect* r = LastSelected()) {
            Follow(*r, p->x, p->y);
        }
        dragged = nullptr;
        return;
    case EDIT_DRAG:
        if (dragged != nullptr) {
            Follow(*dragged, p->x, p->y);
        }
        return;
    case EDIT_NUDGE:
        if (ADLogicRect* r = LastSelected()) {
            r->left += p->x;
            r->right += p->x;
            r->top += p->y;
            r->bottom += p->y;
        }
        return;
    case EDIT_COPY:
    case EDIT_CUT:
        if (ADLogicRect* r = LastSelected()) {
            clipboard = std::make_unique<ADLogicRect>(*r);
            clipboard->selected = false;
        }
        if (code == EDIT_CUT) {
            code = EDIT_DELETE;
            break;
        }
        return;
    case EDIT_PASTE:
        if (clipboard) {
            ADLogicRect& r = Add(clipboard->name + ":" + tickName(), clipboard->id, clipboard->left,
                                 clipboard->top, clipboard->right, clipboard->bottom, clipboard->type);
            (void)r;
        }
        return;
    case EDIT_DUPLICATE:
        if (ADLogicRect* s = LastSelected()) {
            const ADLogicRect copy = *s;
            Add(copy.name + ":" + tickName(), copy.id, copy.left + 10, copy.top + 10, copy.right, copy.bottom,
                copy.type);
        }
        return;
    case EDIT_TO_FRONT:
        for (size_t i = 0; i < rects.size(); ++i) {
            if (rects[i]->selected) {
                for (size_t j = i; j + 1 < rects.size(); ++j) {
                    std::swap(rects[j], rects[j + 1]);
                }
                break;
            }
        }
        return;
    case EDIT_BACK_ONE:
        for (size_t i = 0; i < rects.size(); ++i) {
            if (rects[i]->selected) {
                if (i == 0) {
                    break;
                }
                std::swap(rects[i], rects[i - 1]);
            }
        }
        return;
    case EDIT_ADD_RECT: {
        const auto* box = static_cast<const int32_t*>(record);
        const uint32_t now = ADGetTickCount();
        Add(std::to_string(now), static_cast<int32_t>(now), box[0], box[1], box[2], box[3], param1);
        return;
    }
    default:
        break;
    }
    if (code == EDIT_DELETE) {
        for (auto it = rects.begin(); it != rects.end(); ++it) {
            if ((*it)->selected) {
                if (dragged == it->get()) {
                    dragged = nullptr;
                }
                rects.erase(it);
                return;
            }
        }
        return;
    }
    for (auto& r : rects) {
        if (!r->selected) {
            continue;
        }
        auto* item = static_cast<ADEditItem*>(record);
        auto* five = static_cast<int32_t*>(record);
        if (code == EDIT_GET_ITEM) {
            item->id = r->id;
            ADEditItem::Put(item->name, r->name);
            item->x = r->left;
            item->y = r->top;
        } else if (code == EDIT_SET_ITEM) {
            r->name = ADEditItem::Get(item->name);
            r->left = item->x;
            r->top = item->y;
        } else if (code == EDIT_SET_RECT) {
            r->left = five[0];
            r->top = five[1];
            r->right = five[2];
            r->bottom = five[3];
            r->type = five[4];
        } else if (code == EDIT_GET_RECT) {
            five[0] = r->left;
            five[1] = r->top;
            five[2] = r->right;
            five[3] = r->bottom;
            five[4] = r->type;
        }
    }
}
