#pragma once
// The ground of a level: its polygons in file order, read from and written to the ground file
// (section "GroundItems" naming one section per polygon with Type, PolyCount, XDATA, YDATA).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ADGroundPolygon.h"

struct ADLevelContext;

class ADGround {
public:
    explicit ADGround(const ADLevelContext& context) : context(context) {}

    bool LoadFile(const std::string& name);
    bool SaveFile(const std::string& name) const;
    void Load(const ADIniTable& ini);
    void Save(ADIniTable& ini) const;
    void BuildAll();
    ADGroundPolygon* Find(const std::string& name);
    ADGroundPolygon& Add(const std::string& name);
    ADGroundPolygon* At(int index);
    int Count() const { return static_cast<int>(items.size()); }
    void HandleEdit(int32_t code, int32_t param1, void* record);
    void DrawOutlines(ADDeviceContext* dc, int32_t ox, int32_t oy) const;

    bool editing = false;

private:
    const ADLevelContext& context;
    std::vector<std::unique_ptr<ADGroundPolygon>> items;
};
