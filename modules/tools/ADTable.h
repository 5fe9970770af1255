#pragma once
// The table tool (type 5510): the cursor of a problem's answer table. It draws the current cell
// highlighted with its content (text, tally marks or dots), types into it and moves between the
// editable cells with the arrow keys, Return and Tab.
#include <cstdint>

#include "ADBaseTable.h"

class ADTable : public ADBaseTable {
public:
    static constexpr const char* kObjectName = "Tabell tool";

    ADTable() = default;

    void Draw(ADDeviceContext* dc) override;
    int32_t MouseDown(int32_t px, int32_t py) override;
    int32_t MouseMove(int32_t px, int32_t py) override;
    void MouseUp(int32_t px, int32_t py) override;
    int32_t KeyPress(int32_t character) override;
    int32_t KeyDown(int32_t virtualKey) override;
    void KeyUp(int32_t virtualKey) override;
    void ResetCell() override;
    void SetCell(int32_t column, int32_t row) override;

    // Tab forwards, or backwards with shift (the Shift key's state is read in KeyUp).
    void Tab(bool backwards);

    int32_t currentColumn = 0;
    int32_t currentRow = 0;

private:
    bool HasCell() const { return table != nullptr && currentColumn >= 0 && currentRow >= 0; }
    int32_t KindOf(int32_t column, int32_t row) const;
    void DrawText(ADDeviceContext& dc, int32_t left, int32_t top, int32_t right, int32_t bottom,
                  int32_t size);
    void DrawTally(ADDeviceContext& dc, int32_t left, int32_t top, int32_t right, int32_t bottom,
                   int32_t size);
    void DrawDots(ADDeviceContext& dc, int32_t left, int32_t top, int32_t right, int32_t bottom,
                  int32_t size);
};
