#pragma once
// The tiles of one plane: animations placed at fixed level positions, behind or in front of the
// player, drawn in list order. The tiles file: section "Tiles" names one section per tile
// (AnimationID, X, Y, InFront).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ADEditList.h"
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

// The tiles of a plane, editable as a list (picked topmost first; nudge, copy and duplicate take the
// last selected tile).
class ADPageTiles final : public ADEditList<ADPageTile> {
public:
    explicit ADPageTiles(const ADLevelContext& context)
        : ADEditList(ADEditPick::TOGGLE_TOPMOST, ADEditSource::LAST_SELECTED), context(context) {}

    void LoadFile(const std::string& name);
    bool SaveFile(const std::string& name) const;
    ADPageTile& Add(const std::string& name, int32_t animationId, int32_t x, int32_t y);
    void DrawPass(ADBaseScreen* screen, int32_t left, int32_t top, int32_t right, int32_t bottom,
                  bool frontPass);
    void DrawFrames(ADDeviceContext* dc, int32_t left, int32_t top, int32_t right, int32_t bottom) const;
    void HandleEdit(int32_t code, int32_t param1, ADEditRecord record);

    bool editing = false;

private:
    bool Hits(const ADPageTile& tile, int32_t x, int32_t y) const override;
    void Grab(ADPageTile& tile, const ADEditPoint& pointer, ADEditPoint& grab) override;
    void Follow(ADPageTile& tile, const ADEditPoint& pointer, const ADEditPoint& grab) override;
    void Release(ADPageTile& tile) override { tile.dragging = false; }
    void MoveBy(ADPageTile& tile, const ADEditPoint& delta) override;
    std::unique_ptr<ADPageTile> Clone(const ADPageTile& tile) const override;
    std::unique_ptr<ADPageTile> CopyOf(const ADPageTile& tile, const ADEditPoint& offset) override;
    void FillItem(const ADPageTile& tile, ADEditItem& record) const override;
    void SetItem(ADPageTile& tile, const ADEditItem& record) override;
    std::unique_ptr<ADPageTile> Make(const ADPageTile& tile, const std::string& name, int32_t x,
                                     int32_t y) const;

    const ADLevelContext& context;
};
