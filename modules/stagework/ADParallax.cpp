/*
 * Owns a level's planes in order and reaches each one by position or by name. A new object holds
 * Plane1 to Plane3, and LoadPlanes replaces them with the planes the level file lists. Drawing
 * maps the camera's view through each page's View. Outlines pick planes by the editor mode, and
 * edit events go to every page marked as editing.
 */
#include "ADParallax.h"

#include <algorithm>

ADParallax::ADParallax(const ADLevelContext& context) : context(context) {
    Add("Plane1");
    Add("Plane2");
    Add("Plane3");
}

ADParallaxPage* ADParallax::At(int index) {
    return index >= 0 && index < Count() ? pages[static_cast<size_t>(index)].get() : nullptr;
}

ADParallaxPage* ADParallax::Find(const std::string& name) {
    for (auto& page : pages) {
        if (page->name == name) {
            return page.get();
        }
    }
    return nullptr;
}

ADParallaxPage& ADParallax::Add(const std::string& name) {
    if (ADParallaxPage* existing = Find(name)) {
        return *existing;
    }
    pages.push_back(std::make_unique<ADParallaxPage>(context, name));
    return *pages.back();
}

void ADParallax::LoadPlanes(const ADIniTable& ini) {
    // Clears the default planes too, so a zero or negative count leaves none. Only Plane1 to
    // Plane3 have a scroll rule, so any further plane loads but DrawPlane skips it.
    pages.clear();
    // A broken count must not make the level build planes without end.
    const int32_t count = std::min(ini.ReadInteger("LevelData", "Planes", 0), 64);
    for (int32_t n = 1; n <= count; ++n) {
        const std::string section = "Plane" + std::to_string(n);
        Add(section).Load(section, ini);
    }
}

void ADParallax::SavePlanes(ADIniTable& ini) const {
    for (size_t i = 0; i < pages.size(); ++i) {
        // Sections are numbered by position, not by page name.
        pages[i]->Save("Plane" + std::to_string(i + 1), ini);
    }
    ini.WriteInteger("LevelData", "Planes", static_cast<int32_t>(pages.size()));
}

void ADParallax::DrawPlane(int index, ADBaseScreen* screen, int32_t left, int32_t top, int32_t right,
                           int32_t bottom, bool inEditor, bool frontPass) {
    ADParallaxPage* page = At(index);
    int32_t l = 0, r = 0;
    // Only the horizontal range is mapped; top and bottom pass through.
    if (page != nullptr && page->View(left, right, l, r)) {
        page->Draw(screen, l, top, r, bottom, inEditor, frontPass);
    }
}

void ADParallax::DrawAllPlanes(ADBaseScreen* screen, int32_t left, int32_t top, int32_t right,
                               int32_t bottom) {
    // Every plane's back pass comes before any front pass, so front tiles of the first plane still
    // cover the third plane's back content.
    for (bool front : {false, true}) {
        for (int i = 0; i < Count(); ++i) {
            DrawPlane(i, screen, left, top, right, bottom, true, front);
        }
    }
}

void ADParallax::DrawOutlines(ADDeviceContext* dc, int32_t left, int32_t top, int32_t right, int32_t bottom,
                              int32_t mode) {
    const auto frames = [&](ADParallaxPage* page, bool scroll, bool tiles, bool characters) {
        if (page == nullptr) {
            return;
        }
        int32_t l = left, r = right;
        if (scroll && !page->View(left, right, l, r)) {
            return;
        }
        if (tiles) {
            page->tiles.DrawFrames(dc, l, top, r, bottom);
        }
        if (characters) {
            page->characters.DrawFrames(dc, l, top);
        }
    };
    // Mode 0 frames all planes with scrolling. Modes 1 to 3 frame the tiles of plane mode-1; 4 and
    // 8 the tiles and characters of the second plane; 5 to 7 the characters of plane mode-5, all
    // unscrolled. Other modes draw nothing.
    if (mode == 0) {
        for (int i = 0; i < Count(); ++i) {
            frames(At(i), true, true, true);
        }
    } else if (mode >= 1 && mode <= 3) {
        frames(At(mode - 1), false, true, false);
    } else if (mode == 4 || mode == 8) {
        frames(At(1), false, true, true);
    } else if (mode >= 5 && mode <= 7) {
        frames(At(mode - 5), false, false, true);
    }
}

void ADParallax::HandleEdit(int32_t code, int32_t param1, ADEditRecord record) {
    for (auto& page : pages) {
        if (page->editing) {
            page->HandleEdit(code, param1, record);
        }
    }
}

// Adds to the flags without clearing others, so two calls on one page can leave both of its lists
// editable.
void ADParallax::SetEditing(int index, bool characters) {
    ADParallaxPage* page = At(index);
    if (page == nullptr) {
        return;
    }
    editing = true;
    page->editing = true;
    (characters ? page->characters.editing : page->tiles.editing) = true;
}

void ADParallax::StopEditing() {
    editing = false;
    for (auto& page : pages) {
        page->editing = page->tiles.editing = page->characters.editing = false;
        // Only the tiles are unpicked.
        page->tiles.Unpick();
    }
}
