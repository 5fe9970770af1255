#pragma once
// The ground polygons of a level as its ground file holds them: what the editor needs to know about
// the point the level selected (the level's ground answers the edit item record from every polygon,
// so the editor reads the file the level just wrote).
#include <cstdint>
#include <string>
#include <vector>

struct ADEditorGroundPolygon {
    std::string name;
    int32_t type = -1;
    std::vector<int32_t> xs;
    std::vector<int32_t> ys;
};

class ADEditorGround {
public:
    // The ground file's bytes (INI text).
    explicit ADEditorGround(const std::string& bytes);

    const std::vector<ADEditorGroundPolygon>& Polygons() const { return polygons; }
    const ADEditorGroundPolygon* Find(const std::string& name) const;
    // The point the level picks at (x, y): the first polygon, in order, with a point less than 3
    // pixels away on both axes, and that point's index. False when none is that near.
    bool PointNear(int32_t x, int32_t y, size_t& polygon, size_t& point) const;
    // A polygon name not used yet ("Ground" followed by a number).
    std::string FreeName() const;

private:
    std::vector<ADEditorGroundPolygon> polygons;
};
