#pragma once
// What the calculator's display shows: six rows (row 0 holds the memory mark's place, rows 1 to 4 the
// history, row 5 the entry line), the memory mark, and the switch-on and switch-off animations.
#include <cstdint>
#include <string>

class ADDeviceContext;

struct ADCalcDispRow {
    std::string left = " ";  // the operator column
    std::string right = " "; // the number
};

class ADCalcDisplay {
public:
    static constexpr const char* kBootLine1 = "Vollo Basic v 1.0";
    static constexpr const char* kBootLine2 = "3583 Bytes Free.";
    static constexpr int32_t kBootHoldFrames = 20;
    static constexpr int32_t kSqueezeFrames = 23;

    // Rows 1 to 4 take rows 2 to 5, row 5 is emptied and then set; only while the display is on.
    void PushRow(const std::string& text);
    // Sets row 5 only (also while off). "sign|number" fills both columns; a text without "|" goes whole
    // into the number column.
    void ReplaceRow(const std::string& text);
    void ClearRows();
    void SwitchOn();
    void SwitchOff();

    // One frame of the display at the calculator's position, animations advancing one step.
    void DrawFrame(ADDeviceContext& dc, int32_t x, int32_t y);
    // The whole of a pending animation at once, waiting between its steps (about 1.5 s for the boot
    // lines, 1.6 s for switching off).
    void DrawBlocking(ADDeviceContext& dc, int32_t x, int32_t y);

    bool on = true;
    bool memoryMark = false;
    int32_t bootStep = 0;
    int32_t squeezeStep = 0;
    bool bootPending = false;
    bool offPending = false;
    ADCalcDispRow rows[6];

private:
    void DrawRows(ADDeviceContext& dc, int32_t x, int32_t y);
    void DrawBootLines(ADDeviceContext& dc, int32_t x, int32_t y, size_t shown1, size_t shown2);
    // Squeezes the display area once for each step i from firstStep to endStep - 1 into the height
    // 108 - 2i, blackening its top and bottom strips: a picture tube going dark.
    void Squeeze(ADDeviceContext& dc, int32_t x, int32_t y, int32_t firstStep, int32_t endStep);
};
