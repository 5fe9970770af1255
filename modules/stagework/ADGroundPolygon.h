#pragma once
// One named, typed polyline of a level's ground, with its editable points.
#include <cstdint>
#include <string>
#include <vector>

#include "ADIniTable.h"
#include "ADLevelCodes.h"
#include "Adpolygons.h"

class ADDeviceContext;

struct ADGPolygonItem {
    int32_t x = 0;
    int32_t y = 0;
    bool selected = false;
};

class ADGroundPolygon {
public:
    // Merges a point closer than 3 pixels on both axes to one already held; the point that stands
    // for (x, y).
    ADGPolygonItem& AddPoint(int32_t x, int32_t y);
    void BuildPolygon();
    void Load(const std::string& section, const ADIniTable& ini);
    void Save(ADIniTable& ini) const;
    ADGPolygonItem* PointNear(int32_t x, int32_t y);
    void DrawOutline(ADDeviceContext* dc, int32_t ox, int32_t oy) const;

    std::vector<ADGPolygonItem> points;
    int32_t type = 1;
    std::string name;
    ADPolygon polygon;
    bool selected = false;
};

// The colours the editor draws ground types and logic types in (0x00BBGGRR).
uint32_t ADGroundTypeColour(int32_t type);
