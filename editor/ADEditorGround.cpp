/*
 * Reads a level's ground file (INI text) into polygons: the GroundItems section lists polygon
 * names, and each name's own section gives its Type, PolyCount and the comma-separated XDATA and
 * YDATA coordinates. Find, PointNear and FreeName then answer from those polygons, in the order
 * GroundItems listed them.
 */
#include "ADEditorGround.h"

#include <cstdlib>

#include "ADIniTable.h"
#include "FieldOf.h"
#include "ParseInt.h"

namespace {
// How near a point must be to be picked (the level's rule: closer than this on both axes).
constexpr int32_t kPickDistance = 3;
} // namespace

ADEditorGround::ADEditorGround(const std::string& bytes) {
    const ADIniTable ini(bytes);
    for (const std::string& key : ini.SectionKeys("GroundItems")) {
        ADEditorGroundPolygon polygon;
        polygon.name = ini.ReadString("GroundItems", key, "");
        if (Find(polygon.name) != nullptr) {
            continue; // the level keeps one polygon of a name
        }
        polygon.type = ini.ReadInteger(polygon.name, "Type", -1);
        // PolyCount fixes how many points are read; a coordinate ParseInt cannot read becomes 0,
        // and a count of 0 or less gives no points.
        const int32_t count = ini.ReadInteger(polygon.name, "PolyCount", 0);
        const std::string xs = ini.ReadString(polygon.name, "XDATA", "");
        const std::string ys = ini.ReadString(polygon.name, "YDATA", "");
        for (int32_t i = 0; i < count; ++i) {
            polygon.xs.push_back(ParseInt(FieldOf(xs, i, ','), 0));
            polygon.ys.push_back(ParseInt(FieldOf(ys, i, ','), 0));
        }
        polygons.push_back(std::move(polygon));
    }
}

const ADEditorGroundPolygon* ADEditorGround::Find(const std::string& name) const {
    for (const ADEditorGroundPolygon& polygon : polygons) {
        if (polygon.name == name) {
            return &polygon;
        }
    }
    return nullptr;
}

bool ADEditorGround::PointNear(int32_t x, int32_t y, size_t& polygon, size_t& point) const {
    for (size_t p = 0; p < polygons.size(); ++p) {
        const ADEditorGroundPolygon& candidate = polygons[p];
        for (size_t i = 0; i < candidate.xs.size(); ++i) {
            // Strictly less than 3 on both axes: a point 2 pixels off is picked, one 3 off is not.
            if (std::abs(candidate.xs[i] - x) < kPickDistance &&
                std::abs(candidate.ys[i] - y) < kPickDistance) {
                polygon = p;
                point = i;
                return true;
            }
        }
    }
    return false;
}

std::string ADEditorGround::FreeName() const {
    // Counting starts after the number of polygons and steps past names in use, e.g. with Ground1
    // and Ground3 it tries Ground3, then returns Ground4.
    for (size_t n = polygons.size() + 1;; ++n) {
        const std::string name = "Ground" + std::to_string(n);
        if (Find(name) == nullptr) {
            return name;
        }
    }
}
