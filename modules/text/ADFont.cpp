/*
 * Loads one bitmap font and draws its glyphs. The constructor obtains a sheet picture from the
 * host through the owning engine, loads name.tif into it, and then reads name.inf line by line
 * into glyph rectangles. characterMap takes each byte value to an index into glyphs, or to -1 when
 * that byte has no glyph. The font counts as loaded only when at least one glyph line was read,
 * and the destructor gives the sheet back to the host.
 */
#include "ADFont.h"

#include "ADBaseFileSystem.h"
#include "ADBaseGE256.h"
#include "ADHostHelpers.h"
#include "TextLines.h"

ADFont::ADFont(ADPluginObject& owner, const std::string& name, ADBaseFileSystem* files) : engine(owner) {
    // Every character starts with no glyph, so GlyphOf returns null for bytes the table never
    // names.
    characterMap.fill(-1);
    const std::string sheetName = name + ".tif";
    const std::string tableName = name + ".inf";
    if (files == nullptr || !files->FileExists(sheetName) || !files->FileExists(tableName)) {
        return;
    }
    sheet = static_cast<ADBaseGE256*>(ADObtainImage(engine));
    // A sheet that fails to load is given back to the host at once, so the destructor never
    // returns the same picture twice.
    if (sheet != nullptr && (!sheet->Load(sheetName, files) || !sheet->IsLoaded())) {
        ADReturnImage(engine, sheet);
        sheet = nullptr;
        return;
    }
    if (const std::optional<std::string> table = ADReadGameFile(files, tableName)) {
        ApplyTable(*table);
    }
}

ADFont::~ADFont() {
    if (sheet != nullptr) {
        ADReturnImage(engine, sheet);
    }
}

void ADFont::ApplyTable(const std::string& bytes) {
    for (const std::string& line : SplitLines(bytes)) {
        int32_t character = 0;
        ADChar glyph;
        // ADParseGlyphLine only succeeds for characters from 0 to 255, so the index into
        // characterMap below is always in range.
        if (!ADParseGlyphLine(line, character, glyph)) {
            continue;
        }
        // A repeated character overwrites its rectangle at the same index, so glyphs holds one
        // entry per distinct character.
        if (characterMap[character] >= 0) {
            glyphs[characterMap[character]] = glyph;
        } else {
            characterMap[character] = static_cast<int32_t>(glyphs.size());
            glyphs.push_back(glyph);
        }
    }
    loaded = !glyphs.empty();
}

const ADChar* ADFont::GlyphOf(int32_t character) const {
    if (character < 0 || character > 255) {
        return nullptr;
    }
    const int32_t index = characterMap[character];
    if (index < 0 || static_cast<size_t>(index) >= glyphs.size()) {
        return nullptr;
    }
    return &glyphs[index];
}

int32_t ADFont::Advance(int32_t character) const {
    const ADChar* glyph = GlyphOf(character);
    return glyph != nullptr ? glyph->width : 0;
}

int32_t ADFont::DrawChar(ADBaseGE256* target, int32_t x, int32_t y, int32_t character) const {
    const ADChar* glyph = GlyphOf(character);
    if (glyph == nullptr || sheet == nullptr || target == nullptr) {
        return 0;
    }
    // The glyph's rectangle is copied from the sheet with transparency, so background pixels of
    // the target stay visible.
    target->DrawTransparentPart(x, y, sheet, glyph->x, glyph->y, glyph->width, glyph->height);
    return 1;
}
