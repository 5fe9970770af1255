#include "ADGround.h"

#include "ADBaseStagework.h"
#include "ADEditItem.h"
#include "ADLevelContext.h"

bool ADGround::LoadFile(const std::string& name) {
    bool opened = false;
    const ADIniTable ini = context.ReadIni(name, &opened);
    Load(ini);
    return opened;
}

bool ADGround::SaveFile(const std::string& name) const {
    ADIniTable ini;
    Save(ini);
    return context.WriteIni(name, ini);
}

void ADGround::Load(const ADIniTable& ini) {
    items.clear();
    for (const std::string& key : ini.SectionKeys("GroundItems")) {
        const std::string name = ini.ReadString("GroundItems", key, "");
        Add(name).Load(name, ini);
    }
}

void ADGround::Save(ADIniTable& ini) const {
    for (size_t i = 0; i < items.size(); ++i) {
        ini.WriteString("GroundItems", "GroundItem" + std::to_string(i), items[i]->name);
        items[i]->Save(ini);
    }
}

void ADGround::BuildAll() {
    for (auto& item : items) {
        item->BuildPolygon();
    }
}

ADGroundPolygon* ADGround::Find(const std::string& name) {
    for (auto& item : items) {
        if (item->name == name) {
            return item.get();
        }
    }
    return nullptr;
}

ADGroundPolygon& ADGround::Add(const std::string& name) {
    if (ADGroundPolygon* existing = Find(name)) {
        return *existing;
    }
    items.push_back(std::make_unique<ADGroundPolygon>());
    items.back()->name = name;
    return *items.back();
}

ADGroundPolygon* ADGround::At(int index) {
    return index >= 0 && index < Count() ? items[static_cast<size_t>(index)].get() : nullptr;
}

void ADGround::HandleEdit(int32_t code, int32_t param1, void* record) {
    if (!editing || record == nullptr) {
        return;
    }
    const auto* point = static_cast<const ADEditPoint*>(record);
    switch (code) {
    case EDIT_PICK:
        for (auto& item : items) {
            if (ADGPolygonItem* near = item->PointNear(point->x, point->y)) {
                for (auto& other : items) {
                    other->selected = false;
                    for (ADGPolygonItem& p : other->points) {
                        p.selected = false;
                    }
                }
                item->selected = true;
                near->selected = true;
                return;
            }
        }
        return;
    case EDIT_POINT_DROP:
    case EDIT_POINT_DRAG:
        for (auto& item : items) {
            if (item->selected) {
                for (ADGPolygonItem& p : item->points) {
                    if (p.selected) {
                        p.x = point->x;
                        p.y = point->y;
                        break;
                    }
                }
                item->BuildPolygon();
                return;
            }
        }
        return;
    case EDIT_ADD_POLYGON: {
        // The editor names the new polygon, its first point and (in param1) its type.
        const auto* item = static_cast<const ADEditItem*>(record);
        ADGroundPolygon& added = Add(ADEditItem::Get(item->name));
        added.type = param1;
        added.AddPoint(item->x, item->y);
        added.BuildPolygon();
        return;
    }
    case EDIT_DELETE_POLYGON:
        for (auto it = items.begin(); it != items.end(); ++it) {
            if ((*it)->selected) {
                items.erase(it);
                return;
            }
        }
        return;
    default:
        break;
    }
    for (auto& item : items) {
        auto* edit = static_cast<ADEditItem*>(record);
        if (code == EDIT_DELETE) {
            for (auto p = item->points.begin(); p != item->points.end(); ++p) {
                if (p->selected) {
                    item->points.erase(p);
                    break;
                }
            }
            item->BuildPolygon();
        } else if (code == EDIT_GET_ITEM) {
            ADEditItem::Put(edit->name, item->name);
            edit->x = item->points.empty() ? 0 : item->points[0].x;
            edit->y = item->points.empty() ? 0 : item->points[0].y;
        } else if (code == EDIT_SET_ITEM && item->selected) {
            item->name = ADEditItem::Get(edit->name);
            if (!item->points.empty()) {
                item->points[0].x = edit->x;
                item->points[0].y = edit->y;
            }
            item->BuildPolygon();
        }
    }
}

void ADGround::DrawOutlines(ADDeviceContext* dc, int32_t ox, int32_t oy) const {
    for (const auto& item : items) {
        item->DrawOutline(dc, ox, oy);
    }
}
