#pragma once
// The calculator's pictures: its face with the display and the keypad ("calculator.bmp") and the
// keypad with every key pressed ("calcbtnsdown.bmp"), laid out as the calculator tool expects: a five
// by five keypad of 27-pixel keys at 9, 135, a display of 136 by 108 pixels at 8, 9.
#include "ADGameFiles.h"

#include <string>

class ADGamePalette;

class ADCalculatorArt {
public:
    static constexpr int kFaceWidth = 156;
    static constexpr int kFaceHeight = 282;

    static bool DrawAll(const ADGamePalette& palette, ADGameFiles& files, std::string& error);
};
