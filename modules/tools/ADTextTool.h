#pragma once
// The text tool (type 5506): floats 20 pixels above the pointer; a press starts typing there, keys edit
// the line around a cursor, Return hands the finished text to the problem-screen object (answer 6).
#include <cstdint>
#include <string>

#include "ADBaseTextTool.h"

class ADTextTool : public ADBaseTextTool {
public:
    static constexpr const char* kObjectName = "Text tool";

    ADTextTool();

    void Draw(ADDeviceContext* dc) override;
    int32_t MouseDown(int32_t px, int32_t py) override;
    int32_t MouseMove(int32_t px, int32_t py) override;
    void MouseUp(int32_t px, int32_t py) override;
    int32_t KeyPress(int32_t character) override;
    int32_t KeyDown(int32_t virtualKey) override;

    std::string GetText() override;
    void SetPlacement(bool fixed, int32_t x, int32_t y) override;
    void SetText(const std::string& text) override;
    void BeginTyping() override;

    std::string beforeCursor;
    std::string afterCursor;
    bool typing = false;
    ADToolPoint lastPointer;
    bool fixed = false;
};
