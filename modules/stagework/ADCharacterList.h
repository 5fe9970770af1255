#pragma once
// The level characters of one plane (or the editor's palette), in list order. The character list
// file: section "Characters" names one section per character (CharID, FileName, X, Y, Type, ...).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ADLevelCharacter.h"

class ADDeviceContext;
class ADVollo;

class ADCharacterList {
public:
    explicit ADCharacterList(const ADLevelContext& context) : context(context) {}

    // False (and the list unchanged) when the file cannot be opened.
    bool LoadFile(const std::string& name);
    void LoadPalette(const std::string& name);
    bool SaveFile(const std::string& name) const;
    ADLevelCharacter* At(int index);
    ADLevelCharacter* Find(const std::string& name);
    ADLevelCharacter& FindOrMake(const std::string& name, const std::string& file, int32_t charId, int32_t x,
                                 int32_t y);
    void Append(ADLevelCharacter* character) { list.emplace_back(character); }
    void Clear() { list.clear(); }
    int Count() const { return static_cast<int>(list.size()); }

    void StepAll();
    void DrawAll(ADBaseScreen* screen, int32_t left, int32_t top, int32_t right, int32_t bottom,
                 bool inEditor);
    void DrawFrames(ADDeviceContext* dc, int32_t ox, int32_t oy) const;
    // Wakes the characters whose perimeter the player's outline crosses; every sound follows the
    // player.
    void ActivateNear(const ADVollo& player);
    // The first contact's effect: 0 none, 150 a book first touched, 160 a question, 170 the third
    // trigger, or the type of the character that hit the player.
    int32_t Contact(ADVollo& player);
    void HandleEdit(int32_t code, int32_t param1, void* record);

    bool editing = false;

private:
    ADLevelCharacter* FirstSelected();

    const ADLevelContext& context;
    std::vector<std::unique_ptr<ADLevelCharacter>> list;
    std::unique_ptr<ADLevelCharacter> clipboard;
    ADLevelCharacter* picked = nullptr;
    int32_t pickX = 0;
    int32_t pickY = 0;
};
