#pragma once
// The ground of a level: its polygons in file order, read from and written to the ground file
// (section "GroundItems" naming one section per polygon with Type, PolyCount, XDATA, YDATA).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ADEditRecord.h"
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
    // The lowest surface one can stand on at x: the top edge of the platform, soft or solid polygon
    // that lies lowest there; nothing over a pit or beyond the ground.
    std::optional<int32_t> FloorAt(int32_t x) const;
    void HandleEdit(int32_t code, int32_t param1, ADEditRecord record);
    void DrawOutlines(ADDeviceContext* dc, int32_t ox, int32_t oy) const;

    bool editing = false;

private:
    void PickPoint(const ADEditPoint& pointer);
    void MoveSelectedPoint(const ADEditPoint& pointer);
    void AddPolygon(const ADEditItem& record, int32_t type);
    void DeleteSelectedPolygon();
    static void DeleteSelectedPoint(ADGroundPolygon& polygon);
    // Every polygon fills the record in turn: the last one's name and first point stay.
    static void FillItem(const ADGroundPolygon& polygon, ADEditItem& record);
    static void SetItem(ADGroundPolygon& polygon, const ADEditItem& record);

    const ADLevelContext& context;
    std::vector<std::unique_ptr<ADGroundPolygon>> items;
};
