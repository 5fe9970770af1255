#pragma once
// The game's pictures, drawn with Cairo and reduced to the game palette: the launcher's title
// pictures, a background, a button, the character sprite and the frames of a star animation.
#include "ADGameFiles.h"
#include "ADIndexedPicture.h"

#include <string>

#include <cairo.h>

class ADGamePalette;

class ADArtwork {
public:
    static constexpr int kLogoWidth = 458;
    static constexpr int kLogoHeight = 281;
    static constexpr int kStarFrames = 4;

    // The launcher picture of a language; false for a language the artwork does not know.
    static bool Logo(const ADGamePalette& palette, const std::string& language, ADIndexedPicture& picture);

    // Vollo, the round orange creature, in a 48 x 64 box at (x, y), scaled.
    static void DrawVollo(cairo_t* cr, double x, double y, double scale);

    // Adds every picture to files ("windowlogo_<language>.bmp" and the "Images/" of the id files).
    static bool DrawAll(const ADGamePalette& palette, ADGameFiles& files, std::string& error);
};
