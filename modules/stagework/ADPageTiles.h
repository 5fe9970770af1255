#pragma once
// The tiles of one plane: animations placed at fixed level positions, behind or in front of the
// player, drawn in list order. The tiles file: section "Tiles" names one section per tile
// (AnimationID, X, Y, InFront).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ADIniTable.h"

class ADBaseAnimation;
class ADBaseScreen;
class ADDeviceContext;
struct ADLevelContext;

class ADPageTile {
public:
    ADPageTile(const ADLevelContext& context, const std::string& name, int32_t animationId, int32_t x,
               int32_t y);
    ~ADPageTile();
    ADPageTile(const ADPageTile&) = delete;
    ADPageTile& operator=(const ADPageTile&) = delete;

    bool Meets(int32_t left, int32_t top, int32_t right, int32_t bottom) const {
        return x + width >= left && y + height >= top && x <= right && y <= bottom;
    }

    const ADLevelContext& context;
    bool dragging = false;
    std::string name;
    std::string text;
    int32_t animationId = -1;
    ADBaseAnimation* animation = nullptr;
    int32_t x = 0, y = 0;
    int32_t width = 0, height = 0;
    bool selected = false;
    bool inFront = false;
};

class ADPageTiles {
public:
    explicit ADPageTiles(const ADLevelContext& context) : context(context) {}

    void LoadFile(const std::string& name);
    bool SaveFile(const std::string& name) const;
    ADPageTile& Add(const std::string& name, int32_t animationId, int32_t x, int32_t y);
    void DrawPass(ADBaseScreen* screen, int32_t left, int32_t top, int32_t right, int32_t bottom,
                  bool frontPass);
    void DrawFrames(ADDeviceContext* dc, int32_t left, int32_t top, int32_t right, int32_t bottom) const;
    ADPageTile* PickAt(int32_t x, int32_t y);
    void HandleEdit(int32_t code, int32_t param1, void* record);
    ADPageTile* LastSelected();
    int Count() const { return static_cast<int>(tiles.size()); }
    ADPageTile* At(int i) { return i >= 0 && i < Count() ? tiles[static_cast<size_t>(i)].get() : nullptr; }

    bool editing = false;

private:
    ADPageTile* FirstSelected();
    ADPageTile& Append(const ADPageTile& source, const std::string& name, int32_t x, int32_t y);
    void EraseFirstSelected();

    const ADLevelContext& context;
    std::vector<std::unique_ptr<ADPageTile>> tiles;
    std::unique_ptr<ADPageTile> clipboard;
};
