#pragma once
// The book's pictures (200 x 150, a framed picture with rounded, see-through corners): one for the
// contents page, "Images/Book/Picture0.bmp", and one for each section of the nine chapters,
// "Images/Book/Section<chapter>_<section>.bmp" (ADBookPictures.h). They carry only digits, signs and
// unit symbols, so both languages show the same pictures.
#include "ADGameFiles.h"

class ADGamePalette;

class ADBookArtwork {
public:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 150;
    static constexpr int kChapters = 9;

    static void DrawAll(const ADGamePalette& palette, ADGameFiles& files);
};
