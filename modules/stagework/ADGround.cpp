/*
 * Keeps a level's ground as owned polygons in file order, loads and saves them through an INI
 * table, answers the editor's ground codes and finds the floor under an x. Load replaces every
 * polygon with those the "GroundItems" section names, each reading its own section, and Save
 * writes the names back in list order. Editing enters through HandleEdit, which acts only while
 * `editing` is set, and the helpers that change points rebuild that polygon's shape afterwards.
 * FloorAt reads only the point lists, through TopAt.
 */
#include "ADGround.h"

#include <algorithm>

#include "ADBaseStagework.h"
#include "ADLevelCodes.h"
#include "ADLevelContext.h"

// Load runs whatever `opened` reports, so the old polygons are dropped in every case; the result
// tells only whether the file opened.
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
    // Add hands back an existing polygon for a repeated name, so a name listed under two keys
    // yields one polygon.
    for (const std::string& key : ini.SectionKeys("GroundItems")) {
        const std::string name = ini.ReadString("GroundItems", key, "");
        Add(name).Load(name, ini);
    }
}

void ADGround::Save(ADIniTable& ini) const {
    // Keys are written as GroundItem0, GroundItem1, ... in list order, and each polygon writes its
    // own section under its name.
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
    // Names stay unique: an existing name returns that polygon unchanged, with its type and points
    // kept.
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

// The ground's own editor codes: a pick selects a polygon and one of its points; the points move,
// polygons are added and deleted.
void ADGround::HandleEdit(int32_t code, int32_t param1, ADEditRecord record) {
    // Nothing happens unless ground editing is on and the record carries data.
    if (!editing || record.Empty()) {
        return;
    }
    switch (code) {
    case EDIT_PICK:
        PickPoint(record.Point());
        return;
    case EDIT_POINT_DROP:
    case EDIT_POINT_DRAG:
        MoveSelectedPoint(record.Point());
        return;
    case EDIT_ADD_POLYGON:
        // param1 carries the new polygon's type.
        AddPolygon(record.Item(), param1);
        return;
    case EDIT_DELETE_POLYGON:
        DeleteSelectedPolygon();
        return;
    case EDIT_DELETE:
        // Each polygon loses at most its first selected point; PickPoint leaves only one point
        // selected across the ground.
        for (auto& item : items) {
            DeleteSelectedPoint(*item);
        }
        return;
    case EDIT_GET_ITEM:
        for (auto& item : items) {
            FillItem(*item, record.Item());
        }
        return;
    case EDIT_SET_ITEM:
        for (auto& item : items) {
            if (item->selected) {
                SetItem(*item, record.Item());
            }
        }
        return;
    default:
        return;
    }
}

void ADGround::PickPoint(const ADEditPoint& pointer) {
    // The first polygon in list order with a near point wins, and within it the first near point;
    // a miss leaves every selection as it was.
    for (auto& item : items) {
        if (ADGPolygonItem* near = item->PointNear(pointer.x, pointer.y)) {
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
}

void ADGround::MoveSelectedPoint(const ADEditPoint& pointer) {
    // Only the first selected polygon moves, and only its first selected point; it is rebuilt even
    // when none of its points is selected.
    for (auto& item : items) {
        if (item->selected) {
            for (ADGPolygonItem& p : item->points) {
                if (p.selected) {
                    p.x = pointer.x;
                    p.y = pointer.y;
                    break;
                }
            }
            item->BuildPolygon();
            return;
        }
    }
}

// The editor names the new polygon, its first point and (in param1) its type.
void ADGround::AddPolygon(const ADEditItem& record, int32_t type) {
    // Add reuses a polygon of the same name, so adding an existing name changes that polygon's
    // type and adds a point to it instead of making a second polygon.
    ADGroundPolygon& added = Add(ADEditItem::Get(record.name));
    added.type = type;
    added.AddPoint(record.x, record.y);
    added.BuildPolygon();
}

void ADGround::DeleteSelectedPolygon() {
    // Only the first selected polygon is erased; the return follows at once because the iterator
    // is no longer valid.
    for (auto it = items.begin(); it != items.end(); ++it) {
        if ((*it)->selected) {
            items.erase(it);
            return;
        }
    }
}

void ADGround::DeleteSelectedPoint(ADGroundPolygon& polygon) {
    for (auto p = polygon.points.begin(); p != polygon.points.end(); ++p) {
        if (p->selected) {
            polygon.points.erase(p);
            break;
        }
    }
    polygon.BuildPolygon();
}

void ADGround::FillItem(const ADGroundPolygon& polygon, ADEditItem& record) {
    ADEditItem::Put(record.name, polygon.name);
    // A polygon without points reports (0, 0).
    record.x = polygon.points.empty() ? 0 : polygon.points[0].x;
    record.y = polygon.points.empty() ? 0 : polygon.points[0].y;
}

void ADGround::SetItem(ADGroundPolygon& polygon, const ADEditItem& record) {
    polygon.name = ADEditItem::Get(record.name);
    // The name is always taken; the first point only when there is one.
    if (!polygon.points.empty()) {
        polygon.points[0].x = record.x;
        polygon.points[0].y = record.y;
    }
    polygon.BuildPolygon();
}

void ADGround::DrawOutlines(ADDeviceContext* dc, int32_t ox, int32_t oy) const {
    for (const auto& item : items) {
        item->DrawOutline(dc, ox, oy);
    }
}

namespace {
bool StandsOn(int32_t type) {
    // Polygons of any other type never give a floor.
    return type == GROUND_PLATFORM || type == GROUND_SOFT || type == GROUND_SOLID;
}

// The highest point of the polygon's edges over x, nothing when no edge spans x.
std::optional<int32_t> TopAt(const ADGroundPolygon& polygon, int32_t x) {
    std::optional<int32_t> top;
    const size_t n = polygon.points.size();
    // A polygon of three or more points closes; two points are one edge.
    const size_t edges = n > 2 ? n : n - std::min<size_t>(n, 1);
    for (size_t i = 0; i < edges; ++i) {
        const ADGPolygonItem& a = polygon.points[i];
        const ADGPolygonItem& b = polygon.points[(i + 1) % n];
        if (x < std::min(a.x, b.x) || x > std::max(a.x, b.x)) {
            continue;
        }
        // A vertical edge gives its higher end (smaller y). Otherwise y is interpolated in 64 bits
        // so the product cannot overflow: a=(0,100), b=(10,200), x=5 gives 100 + 100*5/10 = 150.
        const int32_t y =
            a.x == b.x
                ? std::min(a.y, b.y)
                : a.y + static_cast<int32_t>(static_cast<int64_t>(b.y - a.y) * (x - a.x) / (b.x - a.x));
        top = top ? std::min(*top, y) : y;
    }
    return top;
}
} // namespace

std::optional<int32_t> ADGround::FloorAt(int32_t x) const {
    std::optional<int32_t> floor;
    for (const auto& item : items) {
        if (!StandsOn(item->type)) {
            continue;
        }
        if (const std::optional<int32_t> top = TopAt(*item, x)) {
            // The largest top y, the lowest on screen, wins: a platform at 150 and a solid at 300
            // over the same x give 300.
            floor = floor ? std::max(*floor, *top) : top;
        }
    }
    return floor;
}
