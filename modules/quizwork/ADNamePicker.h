#pragma once
// The pupils' names on a log-in screen, for a class whose teacher lets them click their name instead
// of typing it: a list beside the log-in form, with a heading above it when the screens file gives one.
// Pointer and arrow keys choose a name; the screen logs the chosen pupil in.
#include <cstdint>
#include <string>

class ADBaseDrawEngine;
class ADBaseDrawText;
class ADBaseFileSystem;
class ADBaseSelectionList;
class ADBaseUsers;

class ADNamePicker {
public:
    // The most names the list shows: what fits between the form's top and the bottom of the screen.
    // Pupils further down the user list type their names.
    static constexpr int32_t kMaxNames = 11;

    // The names of the list, in the user list's order (empty names and repeats are left out).
    static std::string NamesOf(ADBaseUsers& users);
    // Adds the list (and the heading, when not empty) to the drawing with its first line at (x, y).
    // False when there are no names or the engine made no list.
    bool Show(ADBaseDrawEngine* engine, ADBaseFileSystem* files, ADBaseUsers& users,
              const std::string& heading, int32_t x, int32_t y);
    // The draw engine was cleared: its objects are gone.
    void Forget();
    bool Shown() const { return list != nullptr; }

    void SelectUp();
    void SelectDown();
    // The pointer over a name selects it.
    void Hover(int32_t x, int32_t y);
    // The name under a click (selected from now on); empty where there is none.
    std::string NameAt(int32_t x, int32_t y);
    // The selected name; empty without a list.
    std::string SelectedName() const;

private:
    ADBaseSelectionList* list = nullptr;
    ADBaseDrawText* title = nullptr;
};
