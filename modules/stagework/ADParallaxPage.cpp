/*
 * Loads and saves one plane's tiles and characters files beside the level file. It maps the
 * camera's view to the plane's own view by the plane's name, and draws and edits both lists.
 */
#include "ADParallaxPage.h"

#include "ADBaseStagework.h"
#include "ADLevelContext.h"

void ADParallaxPage::Load(const std::string& section, const ADIniTable& ini) {
    charactersFile = ini.ReadString(section, "Characters", "");
    tilesFile = ini.ReadString(section, "Tiles", "");
    // File names are kept as read and joined to levelDir only when opened.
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
    // The width is kept: a camera from 640 to 1280 gives Plane1 320 to 960 and Plane3 1280 to
    // 1920.
    planeRight = planeLeft + (right - left);
    return true;
}

void ADParallaxPage::Draw(ADBaseScreen* screen, int32_t left, int32_t top, int32_t right, int32_t bottom,
                          bool inEditor, bool frontPass) {
    tiles.DrawPass(screen, left, top, right, bottom, frontPass);
    // Characters are drawn only in the back pass, between the back and front tiles, and they move
    // only outside the editor.
    if (!frontPass) {
        if (!inEditor) {
            characters.StepAll();
        }
        characters.DrawAll(screen, left, top, right, bottom, inEditor);
    }
}

void ADParallaxPage::HandleEdit(int32_t code, int32_t param1, ADEditRecord record) {
    if (!editing || record.Empty()) {
        return;
    }
    if (tiles.editing) {
        tiles.HandleEdit(code, param1, record);
    }
    // The pointer codes go to the tiles alone while both lists are editable.
    const bool pointerCode = code >= EDIT_PICK && code <= EDIT_NUDGE;
    if (characters.editing && !(tiles.editing && pointerCode)) {
        characters.HandleEdit(code, param1, record);
    }
}
