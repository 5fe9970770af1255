#include "ADParallaxPage.h"

#include "ADBaseStagework.h"
#include "ADEditItem.h"
#include "ADLevelContext.h"

void ADParallaxPage::Load(const std::string& section, const ADIniTable& ini) {
    charactersFile = ini.ReadString(section, "Characters", "");
    tilesFile = ini.ReadString(section, "Tiles", "");
    pickedTile = nullptr;
    tiles.LoadFile(context.levelDir + tilesFile);
    characters.LoadFile(context.levelDir + charactersFile);
}

void ADParallaxPage::Save(const std::string& section, ADIniTable& ini) const {
    ini.WriteString(section, "Characters", charactersFile);
    ini.WriteString(section, "Tiles", tilesFile);
    tiles.SaveFile(context.levelDir + tilesFile);
    characters.SaveFile(context.levelDir + charactersFile);
}

bool ADParallaxPage::View(int32_t left, int32_t right, int32_t& planeLeft, int32_t& planeRight) const {
    if (name == "Plane1") {
        planeLeft = left / 2;
    } else if (name == "Plane2") {
        planeLeft = left;
    } else if (name == "Plane3") {
        planeLeft = 2 * left;
    } else {
        return false;
    }
    planeRight = planeLeft + (right - left);
    return true;
}

void ADParallaxPage::Draw(ADBaseScreen* screen, int32_t left, int32_t top, int32_t right, int32_t bottom,
                          bool inEditor, bool frontPass) {
    tiles.DrawPass(screen, left, top, right, bottom, frontPass);
    if (!frontPass) {
        if (!inEditor) {
            characters.StepAll();
        }
        characters.DrawAll(screen, left, top, right, bottom, inEditor);
    }
}

void ADParallaxPage::HandleEdit(int32_t code, int32_t param1, void* record) {
    if (!editing || record == nullptr) {
        return;
    }
    const auto* p = static_cast<const ADEditPoint*>(record);
    if (tiles.editing && code >= EDIT_PICK && code <= EDIT_NUDGE) {
        switch (code) {
        case EDIT_PICK:
            pickedTile = tiles.PickAt(p->x, p->y);
            if (pickedTile != nullptr) {
                pickX = p->x - pickedTile->x;
                pickY = p->y - pickedTile->y;
                pickedTile->dragging = true;
            }
            break;
        case EDIT_DROP:
        case EDIT_DRAG:
            if (pickedTile != nullptr) {
                pickedTile->x = p->x - pickX;
                pickedTile->y = p->y - pickY;
                if (code == EDIT_DROP) {
                    pickedTile->dragging = false;
                    pickedTile = nullptr;
                }
            }
            break;
        case EDIT_NUDGE:
            if (ADPageTile* t = tiles.LastSelected()) {
                t->x += p->x;
                t->y += p->y;
            }
            break;
        default:
            break;
        }
        return;
    }
    if (tiles.editing) {
        // A tile given away must not stay picked.
        if (code == EDIT_CUT || code == EDIT_DELETE) {
            pickedTile = nullptr;
        }
        tiles.HandleEdit(code, param1, record);
    }
    if (characters.editing) {
        characters.HandleEdit(code, param1, record);
    }
}
