#pragma once
// The spreadsheet's pictures: the header and cell slices ("excelhdr.bmp", "excelcell.bmp",
// "excelcellsel.bmp", 60 by 20, drawn stretched by repeating their middle), the sum and sort buttons
// released and pressed (40 by 24) and the input line idle and active (100 by 24).
#include "ADGameFiles.h"

#include <string>

class ADGamePalette;

class ADSpreadsheetArt {
public:
    static bool DrawAll(const ADGamePalette& palette, ADGameFiles& files, std::string& error);
};
