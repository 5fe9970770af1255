#pragma once
// The level characters of one plane (or the editor's palette), in list order. The character list
// file: section "Characters" names one section per character (CharID, FileName, X, Y, Type, ...).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ADEditList.h"
#include "ADLevelCharacter.h"

class ADDeviceContext;
class ADVollo;

// Editable as a list: a pick selects the first character hit; nudge, copy and duplicate take the first
// selected one.
class ADCharacterList final : public ADEditList<ADLevelCharacter> {
public:
    explicit ADCharacterList(const ADLevelContext& context)
        : ADEditList(ADEditPick::SELECT_FIRST, ADEditSource::FIRST_SELECTED), context(context) {}

    // False (and the list unchanged) when the file cannot be opened.
    bool LoadFile(const std::string& name);
    void LoadPalette(const std::string& name);
    bool SaveFile(const std::string& name) const;
    ADLevelCharacter& FindOrMake(const std::string& name, const std::string& file, int32_t charId, int32_t x,
                                 int32_t y);
    void Append(ADLevelCharacter* character) { items.emplace_back(character); }

    void StepAll();
    void DrawAll(ADBaseScreen* screen, int32_t left, int32_t top, int32_t right, int32_t bottom,
                 bool inEditor);
    void DrawFrames(ADDeviceContext* dc, int32_t ox, int32_t oy) const;
    // Wakes the characters whose perimeter the player's outline crosses; every sound follows the
    // player.
    void ActivateNear(const ADVollo& player);
    // The first contact's effect: 0 none, 150 a book first touched, 160 a question, 170 the third
    // trigger, or the type of the character that hit the player.
    // A checkpoint flag touched raises it and becomes the player's place to come back to; a stompable
    // character landed on from above is stomped instead of hitting.
    int32_t Contact(ADVollo& player);
    // The number of a checkpoint flag of this list: 1, 2, ... from left to right.
    int32_t CheckpointNumber(const ADLevelCharacter& flag) const;
    void HandleEdit(int32_t code, int32_t param1, ADEditRecord record);

    bool editing = false;

private:
    // A checkpoint flag touched: raised, and the player's place to come back to.
    void Reach(ADLevelCharacter& flag, ADVollo& player) const;
    // A stompable character landed on from above: stomped (true) instead of hitting.
    bool Stomped(ADLevelCharacter& c, ADVollo& player) const;
    bool Hits(const ADLevelCharacter& c, int32_t x, int32_t y) const override;
    void Grab(ADLevelCharacter& c, const ADEditPoint& pointer, ADEditPoint& grab) override;
    void Follow(ADLevelCharacter& c, const ADEditPoint& pointer, const ADEditPoint& grab) override;
    void Release(ADLevelCharacter& c) override { c.dragging = false; }
    void MoveBy(ADLevelCharacter& c, const ADEditPoint& delta) override;
    std::unique_ptr<ADLevelCharacter> Clone(const ADLevelCharacter& c) const override;
    std::unique_ptr<ADLevelCharacter> CopyOf(const ADLevelCharacter& c, const ADEditPoint& offset) override;
    void FillItem(const ADLevelCharacter& c, ADEditItem& record) const override;
    void SetItem(ADLevelCharacter& c, const ADEditItem& record) override;
    // Codes EDIT_GET_CHARACTER (fill) and EDIT_SET_CHARACTER.
    static void ExchangeSettings(bool fill, ADLevelCharacter& c, ADEditCharacter& record);

    const ADLevelContext& context;
};
