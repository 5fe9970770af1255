#include "ADPageTiles.h"

#include "ADBaseAnimation.h"
#include "ADBaseAnimations.h"
#include "ADBaseStagework.h"
#include "ADDeviceContext.h"
#include "ADEditItem.h"
#include "ADKeyState.h"
#include "ADLevelContext.h"
#include "ADTicks.h"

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

void ADPageTiles::LoadFile(const std::string& name) {
    const ADIniTable ini = context.ReadIni(name);
    tiles.clear();
    for (const std::string& key : ini.SectionKeys("Tiles")) {
        ADPageTile& tile = Add(ini.ReadString("Tiles", key, ""), ini.ReadInteger(key, "AnimationID", -1),
                               ini.ReadInteger(key, "X", 0), ini.ReadInteger(key, "Y", 0));
        tile.inFront = ini.ReadInteger(key, "InFront", 0) != 0;
    }
}

bool ADPageTiles::SaveFile(const std::string& name) const {
    ADIniTable ini;
    for (size_t i = 0; i < tiles.size(); ++i) {
        const std::string section = "Tile" + std::to_string(i);
        const ADPageTile& t = *tiles[i];
        ini.WriteString("Tiles", section, t.name);
        ini.WriteInteger(section, "AnimationID", t.animationId);
        ini.WriteInteger(section, "X", t.x);
        ini.WriteInteger(section, "Y", t.y);
        ini.WriteInteger(section, "InFront", t.inFront ? 1 : 0);
    }
    return context.WriteIni(name, ini);
}

ADPageTile& ADPageTiles::Add(const std::string& name, int32_t animationId, int32_t x, int32_t y) {
    for (auto& t : tiles) {
        if (t->name == name) {
            return *t;
        }
    }
    tiles.push_back(std::make_unique<ADPageTile>(context, name, animationId, x, y));
    return *tiles.back();
}

void ADPageTiles::DrawPass(ADBaseScreen* screen, int32_t left, int32_t top, int32_t right, int32_t bottom,
                           bool frontPass) {
    for (auto& t : tiles) {
        if (t->inFront == frontPass && t->animation != nullptr && t->Meets(left, top, right, bottom)) {
            t->animation->AdvanceAndDrawCached(screen, 0, t->x - left, t->y - top);
        }
    }
}

void ADPageTiles::DrawFrames(ADDeviceContext* dc, int32_t left, int32_t top, int32_t right,
                             int32_t bottom) const {
    if (dc == nullptr) {
        return;
    }
    for (const auto& t : tiles) {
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

ADPageTile* ADPageTiles::PickAt(int32_t px, int32_t py) {
    if (!ADIsKeyDown(VK_SHIFT)) {
        for (auto& t : tiles) {
            t->selected = false;
        }
    }
    for (auto it = tiles.rbegin(); it != tiles.rend(); ++it) {
        ADPageTile& t = **it;
        if (t.x < px && px < t.x + t.width && t.y < py && py < t.y + t.height) {
            t.selected = !t.selected;
            return &t;
        }
    }
    return nullptr;
}

ADPageTile* ADPageTiles::FirstSelected() {
    for (auto& t : tiles) {
        if (t->selected) {
            return t.get();
        }
    }
    return nullptr;
}

ADPageTile* ADPageTiles::LastSelected() {
    for (auto it = tiles.rbegin(); it != tiles.rend(); ++it) {
        if ((*it)->selected) {
            return it->get();
        }
    }
    return nullptr;
}

ADPageTile& ADPageTiles::Append(const ADPageTile& source, const std::string& name, int32_t x, int32_t y) {
    tiles.push_back(std::make_unique<ADPageTile>(context, name, source.animationId, x, y));
    tiles.back()->inFront = source.inFront;
    return *tiles.back();
}

void ADPageTiles::EraseFirstSelected() {
    for (auto it = tiles.begin(); it != tiles.end(); ++it) {
        if ((*it)->selected) {
            tiles.erase(it);
            return;
        }
    }
}

void ADPageTiles::HandleEdit(int32_t code, int32_t, void* record) {
    if (!editing || record == nullptr) {
        return;
    }
    const auto* p = static_cast<const ADEditPoint*>(record);
    const auto copyName = [](const ADPageTile& t) {
        return "Animation ID:" + std::to_string(t.animationId) + ":" + std::to_string(ADGetTickCount());
    };
    switch (code) {
    case EDIT_PICK:
        PickAt(p->x, p->y);
        return;
    case EDIT_COPY:
    case EDIT_CUT:
        if (ADPageTile* t = LastSelected()) {
            clipboard = std::make_unique<ADPageTile>(context, t->name, t->animationId, t->x, t->y);
            clipboard->inFront = t->inFront;
            if (code == EDIT_CUT) {
                EraseFirstSelected();
            }
        }
        return;
    case EDIT_PASTE:
        if (clipboard) {
            Append(*clipboard, copyName(*clipboard), clipboard->x, clipboard->y);
        }
        return;
    case EDIT_DUPLICATE:
        if (ADPageTile* t = LastSelected()) {
            const ADPageTile& source = *t;
            Append(source, copyName(source), source.x + 10, source.y + 10);
        }
        return;
    case EDIT_DELETE:
        EraseFirstSelected();
        return;
    case EDIT_TO_FRONT:
        for (size_t i = 0; i < tiles.size(); ++i) {
            if (tiles[i]->selected) {
                for (size_t j = i; j + 1 < tiles.size(); ++j) {
                    std::swap(tiles[j], tiles[j + 1]);
                }
                return;
            }
        }
        return;
    case EDIT_BACK_ONE:
        for (size_t i = 0; i < tiles.size(); ++i) {
            if (tiles[i]->selected) {
                if (i == 0) {
                    return;
                }
                std::swap(tiles[i], tiles[i - 1]);
            }
        }
        return;
    default:
        break;
    }
    for (auto& t : tiles) {
        if (!t->selected) {
            continue;
        }
        auto* item = static_cast<ADEditItem*>(record);
        if (code == EDIT_GET_ITEM) {
            item->id = t->animationId;
            ADEditItem::Put(item->name, t->name);
            ADEditItem::Put(item->text, t->text);
            item->x = t->x;
            item->y = t->y;
            item->flag = t->inFront ? 1 : 0;
        } else if (code == EDIT_SET_ITEM) {
            t->name = ADEditItem::Get(item->name);
            t->x = item->x;
            t->y = item->y;
            t->inFront = item->flag != 0;
        }
    }
}
