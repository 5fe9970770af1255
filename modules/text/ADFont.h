#pragma once
// One bitmap font: a glyph sheet obtained from the host and the glyph rectangles of its table.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ADGlyphTable.h"

class ADBaseFileSystem;
class ADBaseGE256;
class ADPluginObject;

class ADFont {
public:
    // Loads font name (without extension): name + ".tif" is the sheet, name + ".inf" the table.
    ADFont(ADPluginObject& engine, const std::string& name, ADBaseFileSystem* files);
    ~ADFont();
    ADFont(const ADFont&) = delete;
    ADFont& operator=(const ADFont&) = delete;

    bool IsLoaded() const { return loaded; }
    // Draws the glyph of character into target; 0 when there is nothing to draw, else 1.
    int32_t DrawChar(ADBaseGE256* target, int32_t x, int32_t y, int32_t character) const;
    // The advance of character: its glyph width, 0 without a glyph.
    int32_t Advance(int32_t character) const;

    // Applies the lines of a glyph table; a later line for a character replaces its rectangle.
    void ApplyTable(const std::string& bytes);

private:
    const ADChar* GlyphOf(int32_t character) const;

    ADPluginObject& engine;
    std::vector<ADChar> glyphs;
    std::array<int32_t, 256> characterMap;
    ADBaseGE256* sheet = nullptr;
    bool loaded = false;
};
