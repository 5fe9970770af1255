#include "ADCharacterList.h"

#include "ADBaseCharacter.h"
#include "ADBaseSound.h"
#include "ADBaseStagework.h"
#include "ADBaseUsers.h"
#include "ADDeviceContext.h"
#include "ADEditItem.h"
#include "ADLevelContext.h"
#include "ADTicks.h"
#include "ADVollo.h"
#include "Adpolygons.h"

bool ADCharacterList::LoadFile(const std::string& name) {
    bool opened = false;
    const ADIniTable ini = context.ReadIni(name, &opened);
    if (!opened) {
        return false;
    }
    list.clear();
    picked = nullptr;
    for (const std::string& key : ini.SectionKeys("Characters")) {
        ADLevelCharacter& c = FindOrMake(
            ini.ReadString("Characters", key, ""), ini.ReadString(key, "FileName", ""),
            ini.ReadInteger(key, "CharID", -1), ini.ReadInteger(key, "X", 0), ini.ReadInteger(key, "Y", 0));
        c.type = ini.ReadInteger(key, "Type", 10);
        c.energyLoss = ini.ReadInteger(key, "EnergyLoss", 5);
        c.ReadKeys(key, ini);
        c.PlaceBounds();
        c.homeX = c.x;
        c.homeY = c.y;
    }
    return true;
}

void ADCharacterList::LoadPalette(const std::string& name) {
    const ADIniTable ini = context.ReadIni(name);
    int32_t y = 0;
    for (const std::string& key : ini.SectionKeys("Characters")) {
        const std::string file = ini.ReadString("Characters", key, "");
        if (file.empty()) {
            continue;
        }
        ADLevelCharacter& c = FindOrMake(key, file, -1, 0, y);
        y += c.height + 10;
    }
}

bool ADCharacterList::SaveFile(const std::string& name) const {
    ADIniTable ini;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string section = "Character" + std::to_string(i);
        ini.WriteString("Characters", section, list[i]->name);
        list[i]->WriteKeys(section, ini);
    }
    return context.WriteIni(name, ini);
}

ADLevelCharacter* ADCharacterList::At(int index) {
    return index >= 0 && index < Count() ? list[static_cast<size_t>(index)].get() : nullptr;
}

ADLevelCharacter* ADCharacterList::Find(const std::string& name) {
    for (auto& c : list) {
        if (c->name == name) {
            return c.get();
        }
    }
    return nullptr;
}

ADLevelCharacter& ADCharacterList::FindOrMake(const std::string& name, const std::string& file,
                                              int32_t charId, int32_t x, int32_t y) {
    for (auto& c : list) {
        if (c->name == name && c->charId == charId) {
            return *c;
        }
    }
    auto c = std::make_unique<ADLevelCharacter>(context);
    c->Make(name, file, charId, x, y);
    list.push_back(std::move(c));
    return *list.back();
}

void ADCharacterList::StepAll() {
    for (auto& c : list) {
        if (c->active) {
            c->Step();
        }
    }
}

void ADCharacterList::DrawAll(ADBaseScreen* screen, int32_t left, int32_t top, int32_t right, int32_t bottom,
                              bool inEditor) {
    for (auto& c : list) {
        if (c->active) {
            c->Draw(screen, left, top, right, bottom, inEditor);
        }
    }
}

void ADCharacterList::DrawFrames(ADDeviceContext* dc, int32_t ox, int32_t oy) const {
    if (dc == nullptr) {
        return;
    }
    for (const auto& c : list) {
        const int32_t w = c->character != nullptr ? c->character->Width() : 0;
        const int32_t h = c->character != nullptr ? c->character->Height() : 0;
        const int32_t l = c->x - ox;
        const int32_t t = c->y - oy;
        if (c->selected) {
            dc->DrawFocusRect(l, t, l + w, t + h);
            const ADColor grey = ADRgb(192, 192, 192);
            dc->FrameRect(c->absPerimeter.left - ox, c->absPerimeter.top - oy, c->absPerimeter.right - ox,
                          c->absPerimeter.bottom - oy, grey);
            dc->FrameRect(c->absMoveBound.left - ox, c->absMoveBound.top - oy, c->absMoveBound.right - ox,
                          c->absMoveBound.bottom - oy, grey);
        } else {
            dc->FrameRect(l, t, l + w, t + h, ADRgb(255, 255, 255));
        }
    }
}

void ADCharacterList::ActivateNear(const ADVollo& player) {
    const int32_t px = player.x;
    const int32_t py = player.y;
    const int32_t w3 = player.width / 3;
    ADPolygon outline;
    outline.AddPoint(px + w3, py);
    outline.AddPoint(px + 2 * w3, py);
    outline.AddPoint(px + 2 * w3, py + player.height);
    outline.AddPoint(px + w3, py + player.height);
    outline.AddPoint(px + w3, py);
    for (auto& c : list) {
        if (c->active) {
            c->RefreshPerimeter();
        }
        Segment box{c->absPerimeter.left, c->absPerimeter.top, c->absPerimeter.right, c->absPerimeter.bottom};
        Adpolygons::Normalize(box);
        if (!c->activated && outline.AnyEdgeCrossesBox(box)) {
            c->activated = true;
            c->homeX = c->x;
            c->homeY = c->y;
        }
    }
    for (auto& c : list) {
        if (c->character != nullptr) {
            c->character->SetListener(px, py);
        }
    }
}

int32_t ADCharacterList::Contact(ADVollo& player) {
    ADBaseUser* user = context.user;
    const auto playHurt = [&] {
        if (context.soundSystem != nullptr) {
            context.soundSystem->Play(player.hurtSound, 100, false);
        }
    };
    for (auto& c : list) {
        if (!c->active || c->handled) {
            continue;
        }
        const bool touched = player.character != nullptr && c->character != nullptr &&
                             player.character->CollidesWith(c->character);
        if (!touched) {
            if (c->type == CHARACTER_BOOK) {
                c->touching = false;
            }
            continue;
        }
        switch (c->type) {
        case CHARACTER_COLLECTABLE:
            if (user != nullptr) {
                player.points += 5;
                user->itemsTaken += 1;
            }
            c->state = CHAR_STRUCK;
            c->handled = true;
            continue;
        case CHARACTER_HAZARD:
            playHurt();
            player.Hit(c->energyLoss, c->kickback);
            return 0;
        case CHARACTER_PIT:
            player.mode = MODE_PIT;
            return 0;
        case CHARACTER_TRAP:
            c->handled = true;
            playHurt();
            player.Hit(c->energyLoss, c->kickback);
            c->state = CHAR_SPRUNG;
            if (user != nullptr) {
                user->hitsTaken += 1;
            }
            player.points -= 5;
            return CHARACTER_TRAP;
        case CHARACTER_BOOK:
            if (c->touching) {
                continue;
            }
            c->touching = true;
            return CHARACTER_BOOK;
        case CHARACTER_QUESTION:
        case CHARACTER_TRIGGER:
            c->state = CHAR_STRUCK;
            c->handled = true;
            return c->type;
        default:
            playHurt();
            c->handled = true;
            player.Hit(c->energyLoss, c->kickback);
            c->state = CHAR_STRUCK;
            if (user != nullptr) {
                user->hitsTaken += 1;
            }
            player.points -= 5;
            return c->type;
        }
    }
    return 0;
}

ADLevelCharacter* ADCharacterList::FirstSelected() {
    for (auto& c : list) {
        if (c->selected) {
            return c.get();
        }
    }
    return nullptr;
}

void ADCharacterList::HandleEdit(int32_t code, int32_t, void* record) {
    if (!editing || record == nullptr) {
        return;
    }
    const auto* p = static_cast<const ADEditPoint*>(record);
    const auto moveTo = [](ADLevelCharacter& c, int32_t x, int32_t y) {
        c.x = x;
        c.y = y;
        c.PlaceBounds();
    };
    const auto eraseFirstSelected = [&] {
        for (auto it = list.begin(); it != list.end(); ++it) {
            if ((*it)->selected) {
                if (picked == it->get()) {
                    picked = nullptr;
                }
                list.erase(it);
                return;
            }
        }
    };
    switch (code) {
    case EDIT_PICK:
        picked = nullptr;
        for (auto& c : list) {
            c->selected = false;
        }
        for (auto& c : list) {
            const int32_t w = c->character != nullptr ? c->character->Width() : 0;
            const int32_t h = c->character != nullptr ? c->character->Height() : 0;
            if (p->x > c->x && p->x < c->x + w && p->y > c->y && p->y < c->y + h) {
                c->selected = c->dragging = true;
                picked = c.get();
                pickX = p->x - c->x;
                pickY = p->y - c->y;
                return;
            }
        }
        return;
    case EDIT_DROP:
    case EDIT_DRAG:
        if (picked != nullptr) {
            moveTo(*picked, p->x - pickX, p->y - pickY);
            if (code == EDIT_DROP) {
                picked->dragging = false;
                picked = nullptr;
            }
        }
        return;
    case EDIT_NUDGE:
        if (ADLevelCharacter* c = FirstSelected()) {
            moveTo(*c, c->x + p->x, c->y + p->y);
        }
        return;
    case EDIT_COPY:
    case EDIT_CUT:
        if (ADLevelCharacter* c = FirstSelected()) {
            clipboard.reset(c->Copy());
            if (code == EDIT_CUT) {
                eraseFirstSelected();
            }
        }
        return;
    case EDIT_PASTE:
        if (clipboard) {
            ADLevelCharacter* copy = clipboard->Copy();
            copy->charId = static_cast<int32_t>(ADGetTickCount());
            list.emplace_back(copy);
        }
        return;
    case EDIT_DUPLICATE:
        if (ADLevelCharacter* c = FirstSelected()) {
            ADLevelCharacter* copy = c->Copy();
            copy->charId = static_cast<int32_t>(ADGetTickCount());
            moveTo(*copy, c->x + 10, c->y + 10);
            list.emplace_back(copy);
        }
        return;
    case EDIT_DELETE:
        eraseFirstSelected();
        return;
    case EDIT_TO_FRONT:
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i]->selected) {
                for (size_t j = i; j + 1 < list.size(); ++j) {
                    std::swap(list[j], list[j + 1]);
                }
                return;
            }
        }
        return;
    case EDIT_BACK_ONE:
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i]->selected) {
                if (i == 0) {
                    return;
                }
                std::swap(list[i], list[i - 1]);
            }
        }
        return;
    default:
        break;
    }
    for (auto& c : list) {
        if (!c->selected) {
            continue;
        }
        auto* settings = static_cast<int32_t*>(record);
        auto* item = static_cast<ADEditItem*>(record);
        ADBox* boxes[2] = {&c->perimeter, &c->moveBound};
        if (code == EDIT_GET_CHARACTER || code == EDIT_SET_CHARACTER) {
            const bool fill = code == EDIT_GET_CHARACTER;
            const auto sync = [&](int index, int32_t& value) {
                if (fill) {
                    settings[index] = value;
                } else {
                    value = settings[index];
                }
            };
            for (int b = 0; b < 2; ++b) {
                sync(b * 4 + 0, boxes[b]->left);
                sync(b * 4 + 1, boxes[b]->top);
                sync(b * 4 + 2, boxes[b]->right);
                sync(b * 4 + 3, boxes[b]->bottom);
            }
            sync(8, c->type);
            sync(9, c->moveType);
            sync(10, c->energyLoss);
            sync(11, c->points);
            for (int i = 0; i < 7; ++i) {
                sync(12 + i, c->stateActions[static_cast<size_t>(i)]);
            }
            sync(19, c->speedX);
            sync(20, c->speedY);
            sync(21, c->spare);
            sync(25, c->kickback);
            c->PlaceBounds();
        } else if (code == EDIT_GET_ITEM) {
            item->id = c->charId;
            ADEditItem::Put(item->name, c->name);
            ADEditItem::Put(item->text, c->file);
            item->x = c->x;
            item->y = c->y;
        } else if (code == EDIT_SET_ITEM) {
            c->charId = item->id;
            c->name = ADEditItem::Get(item->name);
            moveTo(*c, item->x, item->y);
        }
    }
}
