/*
 * Paints the calculator tool's two bitmaps: the full face, with its body, display and raised
 * keypad, and a keypad-only picture with every key drawn pressed. Both pictures draw their keys
 * through Keypad from the same kKeys table, so each key's place and label match between them.
 * DrawAll paints each picture with the shared palette and stores it as a BMP in the files map.
 */
#include "ADCalculatorArt.h"

#include "ADArtPainter.h"
#include "ADGamePalette.h"
#include "ADToolCatalogue.h"

#include <numbers>

namespace {

// The keypad's corner on the face and the pitch of its keys. The pressed picture is 5 x kKey = 135
// pixels square, so it lines up key for key with the face's keypad.
constexpr int kKeypadLeft = 9;
constexpr int kKeypadTop = 135;
constexpr int kKey = 27;

constexpr ADArtColour kBody = ADArtRgb(58, 66, 88);
constexpr ADArtColour kBodyEdge = ADArtRgb(30, 34, 48);
constexpr ADArtColour kBodyLight = ADArtRgb(96, 106, 132);
constexpr ADArtColour kDisplay = ADArtRgb(16, 40, 32);
constexpr ADArtColour kDisplayRim = ADArtRgb(8, 16, 12);
constexpr ADArtColour kWhite = ADArtRgb(255, 255, 255);
constexpr ADArtColour kInk = ADArtRgb(30, 34, 48);

enum KeyKind { MEMORY, DIGIT, OPERATOR, EDIT, POWER };

struct Key {
    const char* label;
    KeyKind kind;
};

// The keypad as the calculator tool reads it, row by row.
constexpr Key kKeys[5][5] = {
    {{"MC", MEMORY}, {"MR", MEMORY}, {"M+", MEMORY}, {"M-", MEMORY}, {"ON", POWER}},
    {{"7", DIGIT}, {"8", DIGIT}, {"9", DIGIT}, {"\xE2\x86\x90", EDIT}, {"C", EDIT}},
    {{"4", DIGIT}, {"5", DIGIT}, {"6", DIGIT}, {"\xC3\x97", OPERATOR}, {"\xC3\xB7", OPERATOR}},
    {{"1", DIGIT}, {"2", DIGIT}, {"3", DIGIT}, {"+", OPERATOR}, {"-", OPERATOR}},
    {{"0", DIGIT}, {".", DIGIT}, {"\xCF\x80", OPERATOR}, {"=", OPERATOR}, {"%", OPERATOR}},
};

// Each kind of key has a light raised shade and a darker pressed shade. The kWhite after the
// switch is reached only for a value outside the enum.
ADArtColour KeyColour(KeyKind kind, bool pressed) {
    switch (kind) {
    case MEMORY:
        return pressed ? ADArtRgb(70, 90, 120) : ADArtRgb(120, 150, 190);
    case DIGIT:
        return pressed ? ADArtRgb(150, 150, 160) : ADArtRgb(230, 232, 240);
    case OPERATOR:
        return pressed ? ADArtRgb(190, 100, 20) : ADArtRgb(255, 160, 40);
    case EDIT:
        return pressed ? ADArtRgb(160, 40, 40) : ADArtRgb(220, 60, 60);
    case POWER:
        return pressed ? ADArtRgb(30, 110, 40) : ADArtRgb(60, 170, 70);
    }
    return kWhite;
}

// The 5 by 5 keys with their top-left corner at (left, top); pressed keys sit lower and darker.
void Keypad(cairo_t* cr, double left, double top, bool pressed) {
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            const Key& key = kKeys[row][column];
            const double x = left + column * kKey;
            const double y = top + row * kKey;
            // A pressed key moves 1.5 pixels right and down and has no dark shadow under it. A
            // raised key gets a shadow offset 3 pixels down, so it looks lifted.
            const double shift = pressed ? 1.5 : 0.0;
            if (!pressed) {
                ADArtSet(cr, kBodyEdge);
                ADArtRoundedBox(cr, x + 2, y + 3, 24, 24, 5);
                cairo_fill(cr);
            }
            ADArtRoundedBox(cr, x + 1.5 + shift, y + 1.5 + shift, 23, 23, 5);
            ADArtSet(cr, KeyColour(key.kind, pressed));
            cairo_fill_preserve(cr);
            ADArtSet(cr, kBodyEdge);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            // Only digit keys, which are light, get ink text; every other key gets white. The
            // text's fill and outline use the same colour.
            const bool dark = key.kind == DIGIT;
            // A multi-byte label that starts with one of the three listed lead bytes is a single
            // symbol and keeps size 15. Other labels longer than one byte, such as "MC" or "ON",
            // drop to size 10. Size 15 is then placed 3 pixels down and size 10 is placed 7 pixels
            // down.
            const double size = std::string(key.label).size() > 1 && key.label[0] != '\xE2' &&
                                        key.label[0] != '\xC3' && key.label[0] != '\xCF'
                                    ? 10
                                    : 15;
            ADArtOutlinedText(cr, key.label, size, x + 13 + shift, y + (size > 12 ? 3 : 7) + shift,
                              dark ? kInk : kWhite, dark ? kInk : kWhite, 0.1);
        }
    }
}

void Face(cairo_t* cr) {
    const int w = ADCalculatorArt::kFaceWidth;
    const int h = ADCalculatorArt::kFaceHeight;
    // The body is inset half a pixel, with 1.5-pixel edges and a 4-pixel corner radius.
    ADArtRoundedBox(cr, 0.5, 0.5, w - 1, h - 1, 4);
    ADArtSet(cr, kBody);
    cairo_fill_preserve(cr);
    ADArtSet(cr, kBodyEdge);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // A light bevel along the top and left.
    ADArtSet(cr, kBodyLight);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, 5, 2.5);
    cairo_line_to(cr, w - 5, 2.5);
    cairo_stroke(cr);
    // The display: 136 by 108 at 8, 9, with a dark rim around it.
    ADArtSet(cr, kDisplayRim);
    // The rim is 2 pixels larger than the display on every side: 140 by 112 at (6,7) around 136 by
    // 108 at (8,9).
    cairo_rectangle(cr, 6, 7, 140, 112);
    cairo_fill(cr);
    ADArtSet(cr, kDisplay);
    cairo_rectangle(cr, 8, 9, 136, 108);
    cairo_fill(cr);
    ADArtOutlinedText(cr, "Vollo", 11, w / 2.0, 119, kWhite, kBodyEdge, 0.1);
    Keypad(cr, kKeypadLeft, kKeypadTop, false);
}

} // namespace

bool ADCalculatorArt::DrawAll(const ADGamePalette& palette, ADGameFiles& files, std::string& error) {
    const ADIndexedPicture face = ADArtPaint(palette, kFaceWidth, kFaceHeight, true, Face);
    // The pressed picture fills the whole canvas with the body colour, then draws the keypad at
    // (0,0) with every key down.
    const ADIndexedPicture down = ADArtPaint(palette, 5 * kKey, 5 * kKey, false, [](cairo_t* cr) {
        ADArtSet(cr, kBody);
        cairo_paint(cr);
        Keypad(cr, 0, 0, true);
    });
    // A width other than the one asked for is taken as a failed paint. Then neither picture is
    // stored.
    if (face.Width() != kFaceWidth || down.Width() != 5 * kKey) {
        error = "calculator pictures could not be drawn";
        return false;
    }
    files[kCalculatorFaceFile] = face.EncodeBmp(palette);
    files[kCalculatorKeysDownFile] = down.EncodeBmp(palette);
    return true;
}
