#pragma once
// Palette files: the Microsoft RIFF palette ("RIFF" ... "PAL " ... "data") and the JASC-PAL text form.
// Formats accepted and refused are listed in README.md of this folder.
#include <string>

#include "ADScreenBlit.h"

class ADPaletteFile {
public:
    // Reads the colours of a whole file; entries the file does not give are black. On failure returns
    // false with a short reason in error and leaves colours unchanged.
    static bool Parse(const std::string& bytes, ADColourTable& colours, std::string& error);

private:
    static bool ParseRiff(const std::string& bytes, ADColourTable& colours, std::string& error);
    static bool ParseJasc(const std::string& bytes, ADColourTable& colours, std::string& error);
};
