/*
 * Keeps a level's characters as owned ADLevelCharacter objects in items. It loads them from and
 * saves them to an ini table through context, steps and draws the active ones, and decides what a
 * player's contact does: reach a checkpoint, stomp, collect, hurt, fall or trigger. For the
 * editor, HandleEdit swaps settings between selected characters and an edit record, and the hooks
 * from Hits to SetItem test, drag, copy and describe one character. Every hook that moves a
 * character does so through MoveTo, so the absolute bounds follow the new position.
 */
#include "ADCharacterList.h"

#include "ADBaseCharacter.h"
#include "ADBaseSound.h"
#include "ADBaseStagework.h"
#include "ADBaseUsers.h"
#include "ADDeviceContext.h"
#include "ADEditItem.h"
#include "ADLevelContext.h"
#include "ADTicks.h"
#include "ADTrace.h"
#include "ADVollo.h"
#include "Adpolygons.h"

bool ADCharacterList::LoadFile(const std::string& name) {
    bool opened = false;
    const ADIniTable ini = context.ReadIni(name, &opened);
    // A file that cannot be opened leaves the list untouched; Clear runs only after a successful
    // open.
    if (!opened) {
        return false;
    }
    Clear();
    // Each key of [Characters] names the section holding one character's settings, and its value
    // is the character's name, matching the layout SaveFile writes.
    for (const std::string& key : ini.SectionKeys("Characters")) {
        // After Clear, an existing entry is reused only when two entries in the file share both
        // name and CharID; the later settings then overwrite the earlier ones.
        ADLevelCharacter& c = FindOrMake(
            ini.ReadString("Characters", key, ""), ini.ReadString(key, "FileName", ""),
            ini.ReadInteger(key, "CharID", -1), ini.ReadInteger(key, "X", 0), ini.ReadInteger(key, "Y", 0));
        // Type defaults to 10 and EnergyLoss to 5 when the keys are absent.
        c.type = ini.ReadInteger(key, "Type", 10);
        c.energyLoss = ini.ReadInteger(key, "EnergyLoss", 5);
        c.ReadKeys(key, ini);
        c.PlaceBounds();
        // Home is the loaded position once the bounds are placed; ActivateNear moves it again when
        // the character activates.
        c.homeX = c.x;
        c.homeY = c.y;
    }
    return true;
}

void ADCharacterList::LoadPalette(const std::string& name) {
    const ADIniTable ini = context.ReadIni(name);
    int32_t y = 0;
    // Palette characters stack downward at x 0, each 10 pixels below the previous one's height:
    // heights 32 and 48 give y = 0, 42 and 100.
    for (const std::string& key : ini.SectionKeys("Characters")) {
        const std::string file = ini.ReadString("Characters", key, "");
        // Entries with no file are skipped and take no space.
        if (file.empty()) {
            continue;
        }
        // An existing match is returned unmoved, but y still advances by its height.
        ADLevelCharacter& c = FindOrMake(key, file, -1, 0, y);
        y += c.height + 10;
    }
}

bool ADCharacterList::SaveFile(const std::string& name) const {
    ADIniTable ini;
    for (size_t i = 0; i < items.size(); ++i) {
        // Sections are numbered by position (Character0, Character1, ...), so the saved names need
        // not be unique.
        const std::string section = "Character" + std::to_string(i);
        ini.WriteString("Characters", section, items[i]->name);
        items[i]->WriteKeys(section, ini);
    }
    return context.WriteIni(name, ini);
}

ADLevelCharacter& ADCharacterList::FindOrMake(const std::string& name, const std::string& file,
                                              int32_t charId, int32_t x, int32_t y) {
    for (auto& c : items) {
        // A match needs both the name and the charId.
        if (c->name == name && c->charId == charId) {
            return *c;
        }
    }
    auto c = std::make_unique<ADLevelCharacter>(context);
    c->Make(name, file, charId, x, y);
    items.push_back(std::move(c));
    return *items.back();
}

void ADCharacterList::StepAll() {
    for (auto& c : items) {
        if (c->active) {
            c->Step();
        }
    }
}

void ADCharacterList::DrawAll(ADBaseScreen* screen, int32_t left, int32_t top, int32_t right, int32_t bottom,
                              bool inEditor) {
    for (auto& c : items) {
        if (c->active) {
            c->Draw(screen, left, top, right, bottom, inEditor);
        }
    }
}

void ADCharacterList::DrawFrames(ADDeviceContext* dc, int32_t ox, int32_t oy) const {
    if (dc == nullptr) {
        return;
    }
    for (const auto& c : items) {
        // A character with no image has zero size, so its frame shrinks to a point.
        const int32_t w = c->character != nullptr ? c->character->Width() : 0;
        const int32_t h = c->character != nullptr ? c->character->Height() : 0;
        const int32_t l = c->x - ox;
        const int32_t t = c->y - oy;
        // A selected character gets a focus rectangle plus grey frames for its perimeter and move
        // bound; others get a white frame. Everything is shifted by the view origin.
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
    // The outline is the middle third of the player's width over its full height, closed by
    // repeating the first point. For example, width 30 spans px+10 to px+20.
    const int32_t w3 = player.width / 3;
    ADPolygon outline;
    outline.AddPoint(px + w3, py);
    outline.AddPoint(px + 2 * w3, py);
    outline.AddPoint(px + 2 * w3, py + player.height);
    outline.AddPoint(px + w3, py + player.height);
    outline.AddPoint(px + w3, py);
    for (auto& c : items) {
        if (c->active) {
            // Inactive characters keep their stored perimeter.
            c->RefreshPerimeter();
        }
        Segment box{c->absPerimeter.left, c->absPerimeter.top, c->absPerimeter.right, c->absPerimeter.bottom};
        Adpolygons::Normalize(box);
        // Activation happens once, and home becomes where the character was when it activated.
        if (!c->activated && outline.AnyEdgeCrossesBox(box)) {
            c->activated = true;
            c->homeX = c->x;
            c->homeY = c->y;
        }
    }
    // In a separate pass, every character with an image gets the player's position as its
    // listener.
    for (auto& c : items) {
        if (c->character != nullptr) {
            c->character->SetListener(px, py);
        }
    }
}

int32_t ADCharacterList::CheckpointNumber(const ADLevelCharacter& flag) const {
    // Flags count from 1 along the level, left to right, flags at the same x in list order (the
    // level's start is checkpoint 0).
    int32_t number = 1;
    // For a list A(x 300), B(x 100), C(x 300): C counts A (same x, earlier) and B (smaller x),
    // giving 3, while A counts only B, giving 2.
    bool before = true; // c comes before the flag in the list
    for (const auto& c : items) {
        if (c.get() == &flag) {
            before = false;
            continue;
        }
        if (c->IsCheckpoint() && (c->x < flag.x || (c->x == flag.x && before))) {
            ++number;
        }
    }
    return number;
}

void ADCharacterList::Reach(ADLevelCharacter& flag, ADVollo& player) const {
    // Marking the flag handled keeps Contact from reaching it again; the player's checkpoint is
    // the flag's bottom centre.
    flag.handled = true;
    flag.Raise();
    player.ReachCheckpoint(CheckpointNumber(flag), flag.x + flag.width / 2, flag.y + flag.height);
}

bool ADCharacterList::Stomped(ADLevelCharacter& c, ADVollo& player) const {
    // A stomp needs the character's stompable flag, a stompable type, and the player landing on
    // its top.
    if (!c.stompable || !ADIsStompableType(c.type) || !player.LandsOn(c.y, c.height)) {
        return false;
    }
    c.handled = true;
    c.state = CHAR_SPRUNG;
    player.Stomp(c.points);
    ADTrace("stomp " + c.name);
    return true;
}

int32_t ADCharacterList::Contact(ADVollo& player) {
    ADBaseUser* user = context.user;
    const auto playHurt = [&] {
        if (context.soundSystem != nullptr) {
            context.soundSystem->Play(player.hurtSound, 100, false);
        }
    };
    // The first character that ends the contact decides the result, so list order matters.
    for (auto& c : items) {
        // A platform is stood on (the player's step), never touched.
        if (!c->active || c->handled || c->platform) {
            continue;
        }
        const bool touched = player.character != nullptr && c->character != nullptr &&
                             player.character->CollidesWith(c->character);
        if (!touched) {
            // A book's touching flag clears whenever it is not touched, so it reports once per
            // touch.
            if (c->type == CHARACTER_BOOK) {
                c->touching = false;
            }
            continue;
        }
        // Reaching a checkpoint does not end the loop; later characters are still checked.
        if (c->IsCheckpoint()) {
            Reach(*c, player);
            continue;
        }
        if (Stomped(*c, player)) {
            return 0;
        }
        switch (c->type) {
        case CHARACTER_COLLECTABLE:
            // Points and counts change only when there is a user, yet the item is struck and
            // handled either way.
            if (user != nullptr) {
                player.points += 5;
                user->itemsTaken += 1;
                user->thingsFound += 1;
            }
            c->state = CHAR_STRUCK;
            c->handled = true;
            continue;
        // A hazard is never marked handled, so it hurts on every call while touched.
        case CHARACTER_HAZARD:
            playHurt();
            player.Hit(c->energyLoss, c->kickback);
            return 0;
        case CHARACTER_PIT:
            player.mode = MODE_PIT;
            return 0;
        // A trap springs once, costs 5 points and counts a hit.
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
        // A question or trigger returns its type so the caller can act on it.
        case CHARACTER_QUESTION:
        case CHARACTER_TRIGGER:
            c->state = CHAR_STRUCK;
            c->handled = true;
            return c->type;
        // Any other type hurts once, is struck, costs 5 points and returns its type.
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

namespace {

// The character stands at (x, y); its absolute bounds follow.
void MoveTo(ADLevelCharacter& c, int32_t x, int32_t y) {
    c.x = x;
    c.y = y;
    // Placing the bounds after the move keeps the absolute perimeter and move bound in step with x
    // and y.
    c.PlaceBounds();
}

void ExchangeBox(bool fill, int32_t (&record)[4], ADBox& box) {
    // The edges go in the order left, top, right, bottom, with fill giving the direction as
    // ADEditRecord::Exchange uses it.
    ADEditRecord::Exchange(fill, record[0], box.left);
    ADEditRecord::Exchange(fill, record[1], box.top);
    ADEditRecord::Exchange(fill, record[2], box.right);
    ADEditRecord::Exchange(fill, record[3], box.bottom);
}

} // namespace

void ADCharacterList::HandleEdit(int32_t code, int32_t, ADEditRecord record) {
    // Requests are ignored outside editing or with an empty record; HandleVerb gets the first
    // chance and ends the call when it has taken the request.
    if (!editing || record.Empty() || HandleVerb(code, record)) {
        return;
    }
    if (code == EDIT_GET_CHARACTER || code == EDIT_SET_CHARACTER) {
        ForSelected([&](ADLevelCharacter& c) {
            ExchangeSettings(code == EDIT_GET_CHARACTER, c, record.Character());
            // Bounds are placed again so that a perimeter or move bound that was just set takes
            // effect.
            c.PlaceBounds();
        });
    }
}

void ADCharacterList::ExchangeSettings(bool fill, ADLevelCharacter& c, ADEditCharacter& record) {
    ExchangeBox(fill, record.perimeter, c.perimeter);
    ExchangeBox(fill, record.moveBound, c.moveBound);
    ADEditRecord::Exchange(fill, record.type, c.type);
    ADEditRecord::Exchange(fill, record.moveType, c.moveType);
    ADEditRecord::Exchange(fill, record.energyLoss, c.energyLoss);
    ADEditRecord::Exchange(fill, record.points, c.points);
    for (int i = 0; i < ADEditCharacter::kStates; ++i) {
        ADEditRecord::Exchange(fill, record.stateActions[i], c.stateActions[static_cast<size_t>(i)]);
    }
    ADEditRecord::Exchange(fill, record.speedX, c.speedX);
    ADEditRecord::Exchange(fill, record.speedY, c.speedY);
    ADEditRecord::Exchange(fill, record.spare, c.spare);
    ADEditRecord::Exchange(fill, record.kickback, c.kickback);
}

bool ADCharacterList::Hits(const ADLevelCharacter& c, int32_t x, int32_t y) const {
    const int32_t w = c.character != nullptr ? c.character->Width() : 0;
    const int32_t h = c.character != nullptr ? c.character->Height() : 0;
    // The comparisons are strict, so a point on the edge does not hit.
    return x > c.x && x < c.x + w && y > c.y && y < c.y + h;
}

void ADCharacterList::Grab(ADLevelCharacter& c, const ADEditPoint& pointer, ADEditPoint& grab) {
    // The grab is the pointer's offset inside the character, which Follow keeps: a character at
    // (100,50) grabbed at (110,60) has grab (10,10), and a pointer at (200,80) then moves it to
    // (190,70).
    grab = {pointer.x - c.x, pointer.y - c.y};
    c.dragging = true;
}

void ADCharacterList::Follow(ADLevelCharacter& c, const ADEditPoint& pointer, const ADEditPoint& grab) {
    MoveTo(c, pointer.x - grab.x, pointer.y - grab.y);
}

void ADCharacterList::MoveBy(ADLevelCharacter& c, const ADEditPoint& delta) {
    MoveTo(c, c.x + delta.x, c.y + delta.y);
}

std::unique_ptr<ADLevelCharacter> ADCharacterList::Clone(const ADLevelCharacter& c) const {
    // Unlike CopyOf, Clone keeps the id and the position.
    return std::unique_ptr<ADLevelCharacter>(c.Copy());
}

std::unique_ptr<ADLevelCharacter> ADCharacterList::CopyOf(const ADLevelCharacter& c,
                                                          const ADEditPoint& offset) {
    std::unique_ptr<ADLevelCharacter> copy(c.Copy());
    // A charId taken from the tick count sets the copy apart from the original, since FindOrMake
    // matches on both name and charId.
    copy->charId = static_cast<int32_t>(ADGetTickCount());
    MoveTo(*copy, c.x + offset.x, c.y + offset.y);
    return copy;
}

void ADCharacterList::FillItem(const ADLevelCharacter& c, ADEditItem& record) const {
    record.id = c.charId;
    ADEditItem::Put(record.name, c.name);
    // The record's text carries the character's file name.
    ADEditItem::Put(record.text, c.file);
    record.x = c.x;
    record.y = c.y;
}

void ADCharacterList::SetItem(ADLevelCharacter& c, const ADEditItem& record) {
    c.charId = record.id;
    // The file is left as it was; only the id, name and position change.
    c.name = ADEditItem::Get(record.name);
    MoveTo(c, record.x, record.y);
}
