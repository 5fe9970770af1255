/*
 * Keeps a list of loaded fonts and draws text with them. A font's number is its place in the list:
 * LoadFont returns the new last index, or -1 when nothing loaded. UnloadFont erases a font, which
 * moves every later font down by one number. Setup must give the file system before any font is
 * loaded.
 */
#include "ADTextEngine.h"

ADTextEngine::~ADTextEngine() {
    // Fonts go in list order, each giving its sheet back to the host.
    for (auto& font : fonts) {
        font.reset();
    }
}

bool ADTextEngine::Setup(void*, ADBaseFileSystem* files) {
    fileSystem = files;
    return true;
}

int32_t ADTextEngine::LoadFont(const std::string& name, int32_t) {
    auto font = std::make_unique<ADFont>(*this, name, fileSystem);
    if (!font->IsLoaded()) {
        return -1;
    }
    fonts.push_back(std::move(font));
    return static_cast<int32_t>(fonts.size()) - 1;
}

void ADTextEngine::UnloadFont(int32_t font) {
    if (FontAt(font) != nullptr) {
        fonts.erase(fonts.begin() + font);
    }
}

const ADFont* ADTextEngine::FontAt(int32_t font) const {
    if (font < 0 || static_cast<size_t>(font) >= fonts.size()) {
        return nullptr;
    }
    return fonts[static_cast<size_t>(font)].get();
}

bool ADTextEngine::DrawText(ADBaseGE256* target, int32_t font, int32_t x, int32_t y,
                            const std::string& text) {
    const ADFont* chosen = FontAt(font);
    if (chosen == nullptr || target == nullptr) {
        return false;
    }
    int32_t offset = 0;
    // Each byte is drawn as one character and the pen moves on by its glyph width. A byte with no
    // glyph draws nothing and advances 0, so it closes up with no gap.
    for (const char c : text) {
        const int32_t character = static_cast<unsigned char>(c);
        chosen->DrawChar(target, x + offset, y, character);
        offset += chosen->Advance(character);
    }
    return true;
}

bool ADTextEngine::DrawChar(ADBaseGE256* target, int32_t font, int32_t x, int32_t y, int32_t character) {
    const ADFont* chosen = FontAt(font);
    if (chosen == nullptr || target == nullptr) {
        return false;
    }
    chosen->DrawChar(target, x, y, character);
    return true;
}

// Sums the same advances that DrawText uses, so the result matches the width that DrawText draws;
// an unknown font measures 0.
int32_t ADTextEngine::TextWidth(int32_t font, const std::string& text) {
    const ADFont* chosen = FontAt(font);
    if (chosen == nullptr) {
        return 0;
    }
    int32_t width = 0;
    for (const char c : text) {
        width += chosen->Advance(static_cast<unsigned char>(c));
    }
    return width;
}
