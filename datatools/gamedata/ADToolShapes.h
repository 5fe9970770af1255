#pragma once
// The outlines of the turnable tools, written as tool shape files: compass body and pencil leg
// ("Passare.txt", "Passarben.txt"), ruler ("Linjal.txt"), protractor ("Grad.txt"), eraser
// ("Erasor.txt") and pen ("Pen.txt"). Drawn to scale: the ruler's centimetres are 26 pixels.
#include "ADGameFiles.h"

#include <string>

class ADToolShapes {
public:
    static constexpr int kPixelsPerCentimetre = 26;
    static constexpr int kRulerCentimetres = 16;
    static constexpr int kProtractorRadius = 150;

    // One shape line per file.
    static std::string Ruler();
    static std::string Protractor();
    static std::string CompassBody();
    static std::string CompassLeg();
    static std::string Eraser();
    static std::string Pen();

    // False (with the reason in error) when a line would be too long for the tools to read whole.
    static bool WriteAll(ADGameFiles& files, std::string& error);
};
