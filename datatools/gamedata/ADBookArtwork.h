#pragma once
// The book's pictures (200 x 150, a framed picture with rounded, see-through corners): one for the
// contents page and one for each of the nine chapters, "Images/Book/Picture0.bmp" ... "Picture9.bmp".
// They carry only digits and signs, so both languages show the same pictures.
#include "ADGameFiles.h"

class ADGamePalette;

class ADBookArtwork {
public:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 150;
    static constexpr int kChapters = 9;

    static void DrawAll(const ADGamePalette& palette, ADGameFiles& files);
};
