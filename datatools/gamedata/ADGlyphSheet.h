#pragma once
// The game font: every printable Windows-1252 character rendered from a real font into one 8-bit
// glyph sheet, plus the glyph table that says where each glyph lies.
#include "ADGameFiles.h"
#include "ADIndexedPicture.h"

#include <string>

class ADGamePalette;

class ADGlyphSheet {
public:
    // The font's name in the game data, without extension ("Fonts\6_pack_poäng" in the game's terms).
    static constexpr const char* kFontPath = "Fonts/6_pack_po\xC3\xA4ng";

    // True for the codes that get a glyph: 0x20-0x7E, 0xA0-0xFF and the defined codes of 0x80-0x9F.
    static bool HasGlyph(int code);

    // Renders the sheet (background index 0) and the table (Windows-1252 lines "character,x,y,width,
    // height", y counted from the sheet's bottom edge, width the advance). The glyphs stand side by side
    // in one row as high as the sheet: the text engine puts a glyph's bottom row on y + sheet height - 1,
    // so only a sheet of one row puts text drawn at y on the lines y ... y + glyph height - 1.
    static bool Render(const ADGamePalette& palette, ADIndexedPicture& sheet, std::string& table,
                       std::string& error);

    // Render, then add kFontPath + ".tif" and ".inf" to files.
    static bool MakeGameFont(const ADGamePalette& palette, ADGameFiles& files, std::string& error);
};
