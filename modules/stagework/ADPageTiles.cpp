/*
 * Places animation copies at level positions and keeps them as an editable list. Each ADPageTile
 * takes its own copy of the animation from the context's animation set when built, and destroys
 * that copy in its destructor. ADPageTiles reads and writes the tiles file, keeps tile names
 * unique and draws the behind or in-front tiles of one pass. It also gives the ADEditList base the
 * hit test, drag, copy and record conversion the base calls.
 */
#include "ADPageTiles.h"

#include "ADBaseAnimation.h"
#include "ADBaseAnimations.h"
#include "ADBaseStagework.h"
#include "ADDeviceContext.h"
#include "ADEditItem.h"
#include "ADLevelContext.h"
#include "ADTicks.h"

// Without an animation the size stays 0 by 0, so Hits never matches the tile.
ADPageTile::ADPageTile(const ADLevelContext& context, const std::string& name, int32_t animationId, int32_t x,
                       int32_t y)
    : context(context), name(name), animationId(animationId), x(x), y(y) {
    if (context.animations != nullptr) {
        animation = context.animations->NewCopy(animationId);
    }
    if (animation != nullptr) {
        animation->ResolveImages();
        animation->SetFrame(0);
        width = animation->Width();
        height = animation->Height();
    }
}

ADPageTile::~ADPageTile() {
    if (animation != nullptr && context.animations != nullptr) {
        context.animations->DestroyCopy(animation, false);
    }
}

// Reads the file before clearing the list. Each key of "Tiles" names the section holding that
// tile, and its value is the tile's name. A repeated name keeps the first tile's animation and
// position and takes only the later InFront.
void ADPageTiles::LoadFile(const std::string& name) {
    const ADIniTable ini = context.ReadIni(name);
    Clear();
    for (const std::string& key : ini.SectionKeys("Tiles")) {
        ADPageTile& tile = Add(ini.ReadString("Tiles", key, ""), ini.ReadInteger(key, "AnimationID", -1),
                               ini.ReadInteger(key, "X", 0), ini.ReadInteger(key, "Y", 0));
        tile.inFront = ini.ReadInteger(key, "InFront", 0) != 0;
    }
}

// Sections are renumbered Tile0, Tile1 and so on in list order. A tile's text is not written.
bool ADPageTiles::SaveFile(const std::string& name) const {
    ADIniTable ini;
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string section = "Tile" + std::to_string(i);
        const ADPageTile& t = *items[i];
        ini.WriteString("Tiles", section, t.name);
        ini.WriteInteger(section, "AnimationID", t.animationId);
        ini.WriteInteger(section, "X", t.x);
        ini.WriteInteger(section, "Y", t.y);
        ini.WriteInteger(section, "InFront", t.inFront ? 1 : 0);
    }
    return context.WriteIni(name, ini);
}

// Names are unique: for a known name the existing tile comes back unchanged, and the other
// arguments are ignored.
ADPageTile& ADPageTiles::Add(const std::string& name, int32_t animationId, int32_t x, int32_t y) {
    if (ADPageTile* existing = Find(name)) {
        return *existing;
    }
    items.push_back(std::make_unique<ADPageTile>(context, name, animationId, x, y));
    return *items.back();
}

void ADPageTiles::DrawPass(ADBaseScreen* screen, int32_t left, int32_t top, int32_t right, int32_t bottom,
                           bool frontPass) {
    for (auto& t : items) {
        if (t->inFront == frontPass && t->animation != nullptr && t->Meets(left, top, right, bottom)) {
            // Drawn relative to the view: a tile at x 700 with left 640 appears at 60.
            t->animation->AdvanceAndDrawCached(screen, 0, t->x - left, t->y - top);
        }
    }
}

void ADPageTiles::DrawFrames(ADDeviceContext* dc, int32_t left, int32_t top, int32_t right,
                             int32_t bottom) const {
    if (dc == nullptr) {
        return;
    }
    for (const auto& t : items) {
        if (!t->Meets(left, top, right, bottom)) {
            continue;
        }
        const int32_t l = t->x - left;
        const int32_t tp = t->y - top;
        if (t->selected) {
            dc->DrawFocusRect(l, tp, l + t->width, tp + t->height);
        } else {
            dc->FrameRect(l, tp, l + t->width, tp + t->height, ADRgb(255, 255, 255));
        }
    }
}

void ADPageTiles::HandleEdit(int32_t code, int32_t, ADEditRecord record) {
    // param1 is unused. Nothing happens unless the list is being edited.
    if (!editing || record.Empty()) {
        return;
    }
    // Cut and delete leave no tile picked, whichever tile they take.
    if (code == EDIT_CUT || code == EDIT_DELETE) {
        Unpick();
    }
    HandleVerb(code, record);
}

// Strict bounds: a tile at x 10 with width 20 is hit only for x 11 to 29.
bool ADPageTiles::Hits(const ADPageTile& t, int32_t x, int32_t y) const {
    return t.x < x && x < t.x + t.width && t.y < y && y < t.y + t.height;
}

void ADPageTiles::Grab(ADPageTile& tile, const ADEditPoint& pointer, ADEditPoint& grab) {
    // Grab stores the pointer's offset within the tile and Follow keeps it. A tile at 100 with the
    // pointer at 130 gives 30; the pointer at 150 then puts the tile at 120.
    grab = {pointer.x - tile.x, pointer.y - tile.y};
    tile.dragging = true;
}

void ADPageTiles::Follow(ADPageTile& tile, const ADEditPoint& pointer, const ADEditPoint& grab) {
    tile.x = pointer.x - grab.x;
    tile.y = pointer.y - grab.y;
}

void ADPageTiles::MoveBy(ADPageTile& tile, const ADEditPoint& delta) {
    tile.x += delta.x;
    tile.y += delta.y;
}

std::unique_ptr<ADPageTile> ADPageTiles::Make(const ADPageTile& tile, const std::string& name, int32_t x,
                                              int32_t y) const {
    // The new tile gets its own animation copy. inFront is carried over, but text is not.
    auto made = std::make_unique<ADPageTile>(context, name, tile.animationId, x, y);
    made->inFront = tile.inFront;
    return made;
}

std::unique_ptr<ADPageTile> ADPageTiles::Clone(const ADPageTile& tile) const {
    return Make(tile, tile.name, tile.x, tile.y);
}

std::unique_ptr<ADPageTile> ADPageTiles::CopyOf(const ADPageTile& tile, const ADEditPoint& offset) {
    // The name joins the animation id and the tick count, the same form AddTile uses.
    const std::string name =
        "Animation ID:" + std::to_string(tile.animationId) + ":" + std::to_string(ADGetTickCount());
    return Make(tile, name, tile.x + offset.x, tile.y + offset.y);
}

void ADPageTiles::FillItem(const ADPageTile& tile, ADEditItem& record) const {
    record.id = tile.animationId;
    ADEditItem::Put(record.name, tile.name);
    ADEditItem::Put(record.text, tile.text);
    record.x = tile.x;
    record.y = tile.y;
    record.flag = tile.inFront ? 1 : 0;
}

void ADPageTiles::SetItem(ADPageTile& tile, const ADEditItem& record) {
    // The animation id and text are left as they are.
    tile.name = ADEditItem::Get(record.name);
    tile.x = record.x;
    tile.y = record.y;
    tile.inFront = record.flag != 0;
}
