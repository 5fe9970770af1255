#pragma once
// The spreadsheet's input line: the text being edited around a cursor, drawn on its idle or active
// picture.
#include <cstdint>
#include <string>

class ADBaseGE256;
class ADDeviceContext;

class ADExcelInput {
public:
    // The whole text, with the cursor at its end.
    void SetText(const std::string& text) {
        before = text;
        after.clear();
    }
    std::string Text() const { return before + after; }
    void Clear() { SetText(std::string()); }
    // Backspace, Home/Page Up, End/Page Down, Left, Right, Delete; false for other keys.
    bool EditKey(int32_t virtualKey);
    // The texts: white when idle, navy while editing, with a caret while editing.
    void DrawTexts(ADDeviceContext& dc, int32_t left, int32_t top) const;
    ADBaseGE256* Picture() const { return editing ? active : idle; }
    int32_t Height() const;

    ADBaseGE256* idle = nullptr;
    ADBaseGE256* active = nullptr;
    std::string before;
    std::string after;
    int32_t width = 0;
    bool editing = false;
};
