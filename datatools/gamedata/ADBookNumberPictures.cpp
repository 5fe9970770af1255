/*
 * Draws the pictures for the book's number chapters, one cairo painter per section, using only the
 * ADBookPen helpers. ADBookNumberPictures maps a chapter number to its painters in section order.
 * Every painter first calls Frame, so the whole ground is painted before its own shapes go on top.
 * The painters keep no state and only draw into the context they are given.
 */
#include <cmath>
#include <string>

#include "ADBookPen.h"
#include "ADBookPictures.h"

using namespace ADBookPen;

namespace {

// 1346 in base-ten blocks: a thousand cube, three hundred squares, four tens and six ones.
void PlaceValue(cairo_t* cr) {
    Frame(cr, kCream);
    const double cube = 40;
    const double depth = 10;
    // The cube's top and right faces as one six-point outline: (12,40), (22,30), (62,30), (62,70),
    // (52,80), (52,40). It is filled before the front Box, so the front square covers their shared
    // edges.
    cairo_new_path(cr);
    cairo_move_to(cr, 12, 40);
    cairo_line_to(cr, 12 + depth, 40 - depth);
    cairo_line_to(cr, 12 + depth + cube, 40 - depth);
    cairo_line_to(cr, 12 + depth + cube, 40 - depth + cube);
    cairo_line_to(cr, 12 + cube, 40 + cube);
    cairo_line_to(cr, 12 + cube, 40);
    cairo_close_path(cr);
    Filled(cr, kSun, 1.5);
    Box(cr, 12, 40, cube, cube, kSun, 1.5);
    // Ten cells of 4 pixels span the 40-pixel front face, so it shows a hundred squares.
    Grid(cr, 12, 40, 10, 10, cube / 10, kCrust);
    // Counting down draws the back square first, offset 8 right and 8 up, and the front one at
    // (68,40) last, so the three hundreds stack towards the viewer. Ten cells of 3.4 fill each
    // 34-pixel square.
    for (int i = 2; i >= 0; --i) {
        Box(cr, 68 + i * 4, 40 - i * 4, 34, 34, kSky, 1.5);
        Grid(cr, 68 + i * 4, 40 - i * 4, 10, 10, 3.4, kBlue);
    }
    for (int i = 0; i < 4; ++i) {
        Box(cr, 122 + i * 9, 40, 6, 34, kGreen, 1.2);
        // Ten rows of 3.4 pixels split the 34-pixel rod into ten ones.
        Grid(cr, 122 + i * 9, 40, 1, 10, 3.4, kInk);
    }
    for (int i = 0; i < 6; ++i) {
        // The six ones sit in two columns and three rows; for example i = 5 gives a square at
        // (176,64).
        Box(cr, 166 + (i % 2) * 10, 44 + (i / 2) * 10, 7, 7, kRed, 1.2);
    }
    const char* digits[] = {"1", "3", "4", "6"};
    // One x centre for each digit label, in thousands-to-ones order, under its group of blocks.
    const double centres[] = {37, 89, 136, 174};
    for (int i = 0; i < 4; ++i) {
        Label(cr, digits[i], 20, centres[i], 88, kRed);
    }
    Label(cr, "1346", 26, 100, 114);
}

// 476 + 358 in columns on squared paper, with the ones carried.
void ColumnSum(cairo_t* cr) {
    Frame(cr, kWhite);
    // A 5 by 5 squared sheet of 26-pixel cells from (44,10) to (174,140).
    Grid(cr, 44, 10, 5, 5, 26, kSky);
    const double columns[] = {96, 122, 148}; // hundreds, tens, ones
    // Takes the first three characters as hundreds, tens and ones, so digits must hold at least
    // three characters.
    const auto row = [&](const std::string& digits, double top, const ADArtColour& fill) {
        for (int i = 0; i < 3; ++i) {
            Label(cr, digits.substr(static_cast<size_t>(i), 1), 20, columns[i], top, fill);
        }
    };
    // The carries: 6 + 8 = 14 puts a 1 over the tens, and 7 + 5 + 1 = 13 puts a 1 over the
    // hundreds. The hundreds then give 4 + 3 + 1 = 8, which makes the 834 below.
    Label(cr, "1", 12, columns[0], 13, kRed);
    Label(cr, "1", 12, columns[1], 13, kRed);
    row("476", 36, kInk);
    Label(cr, "+", 20, 70, 62);
    row("358", 62, kInk);
    // The rule under the second number, above the answer row.
    Line(cr, 60, 92, 162, 92, 2.5);
    row("834", 98, kBlue);
}

// Four rows of six dots: 4 x 6 = 24.
void Array(cairo_t* cr) {
    Frame(cr, kCream);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 6; ++c) {
            // Dots 20 pixels apart from (52,28) to (152,88); red and blue rows alternate so the
            // four rows can be told apart.
            Dot(cr, 52 + c * 20, 28 + r * 20, 7, r % 2 == 0 ? kRed : kBlue);
        }
    }
    // The "6" sits at 102, halfway between the first and last column (52 and 152). The two short
    // lines either side of it mark the row's length.
    Label(cr, "6", 18, 102, 104, kRed);
    Line(cr, 42, 108, 72, 108, 1.5);
    Line(cr, 132, 108, 162, 108, 1.5);
    Label(cr, "4", 18, 24, 48, kRed);
    Label(cr, "24", 18, 180, 48);
}

// A strip of ten tenths, seven of them coloured.
void Tenths(cairo_t* cr) {
    Frame(cr, kCream);
    const double left = 18;
    // Ten parts of 16.4 pixels make a strip 164 wide, from 18 to 182, which the "0" and "1" labels
    // mark.
    const double part = 16.4;
    for (int i = 0; i < 10; ++i) {
        Box(cr, left + i * part, 30, part, 36, i < 7 ? kSun : kWhite, 1.5);
    }
    Label(cr, "0", 14, left, 70);
    Label(cr, "1", 14, left + 10 * part, 70);
    Fraction(cr, 7, 10, 20, 100, 84);
}

// The pattern 3, 7, 11, 15 with its steps of + 4.
void Pattern(cairo_t* cr) {
    Frame(cr, kCream);
    const char* numbers[] = {"3", "7", "11", "15", "?"};
    for (int i = 0; i < 5; ++i) {
        // The numbers are 38 pixels apart: 24, 62, 100, 138, 176.
        const double x = 24 + i * 38;
        Label(cr, numbers[i], 24, x, 86, i == 4 ? kRed : kInk);
        // Only the first four numbers start a hop, each reaching 30 pixels towards the next one.
        // The red "?" at the end has none.
        if (i < 4) {
            Hop(cr, x + 4, x + 34, 82, "+ 4");
        }
    }
}

// A strip of five fifths, three coloured, and 3/5.
void Fifths(cairo_t* cr) {
    Frame(cr, kCream);
    for (int i = 0; i < 5; ++i) {
        // Five 32-pixel parts from 20 to 180; the first three are blue.
        Box(cr, 20 + i * 32, 22, 32, 40, i < 3 ? kBlue : kWhite, 2);
    }
    Fraction(cr, 3, 5, 24, 100, 76);
}

// Twelve dots in four groups of three; one group ringed.
void Groups(cairo_t* cr) {
    Frame(cr, kCream);
    for (int g = 0; g < 4; ++g) {
        // Group boxes start at 14, 58, 102 and 146.
        const double x = 14 + g * 44;
        ADArtRoundedBox(cr, x, 22, 40, 52, 8);
        // Only the first group is filled and ringed with a thick red line; it is the one of four
        // that the 1/4 label counts.
        if (g == 0) {
            ADArtSet(cr, kCheese);
            cairo_fill_preserve(cr);
            ADArtSet(cr, kRed);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        } else {
            Outline(cr, 1.5);
        }
        for (int d = 0; d < 3; ++d) {
            // Three dots centred in the box, 16 pixels apart.
            Dot(cr, x + 20, 32 + d * 16, 6, kBlue);
        }
    }
    Fraction(cr, 1, 4, 20, 34, 84);
    Label(cr, "12", 22, 130, 96);
}

// 1/2, 2/4 and 4/8 of strips of the same length.
void Equal(cairo_t* cr) {
    Frame(cr, kCream);
    const int parts[] = {2, 4, 8};
    for (int s = 0; s < 3; ++s) {
        // 120 split into 2, 4 or 8 parts gives widths of 60, 30 and 15, so all three strips run
        // from 16 to 136.
        const double width = 120.0 / parts[s];
        for (int i = 0; i < parts[s]; ++i) {
            // The first half of each strip is green: 1, 2 and 4 parts.
            Box(cr, 16 + i * width, 16 + s * 42, width, 26, i < parts[s] / 2 ? kGreen : kWhite, 1.5);
        }
        // The label at 164 is parts/2 over parts (1/2, 2/4, 4/8) on the same row as its strip.
        Fraction(cr, parts[s] / 2, parts[s], 13, 164, 10 + s * 42, kInk);
    }
}

// The number line from 0 to 1 in tenths, 1/2 in the middle and an arrow at 7/10.
void NumberLine(cairo_t* cr) {
    Frame(cr, kCream);
    const double left = 20;
    const double tenth = 16;
    Line(cr, left, 86, left + 10 * tenth, 86, 2.5);
    for (int i = 0; i <= 10; ++i) {
        // Ticks 0, 5 and 10 (i % 5 == 0) are longer, marking both ends and the half.
        const double length = i % 5 == 0 ? 10 : 6;
        Line(cr, left + i * tenth, 86 - length, left + i * tenth, 86 + length, 1.5);
    }
    Label(cr, "0", 14, left, 100);
    Label(cr, "1", 14, left + 10 * tenth, 100);
    Fraction(cr, 1, 2, 12, left + 5 * tenth, 100, kInk);
    // The seventh tick: 20 + 7 x 16 = 132.
    const double x = left + 7 * tenth;
    // A downward red triangle with its point at y 72, above the tick at 7/10; its label sits near
    // the top.
    cairo_new_path(cr);
    cairo_move_to(cr, x, 72);
    cairo_line_to(cr, x - 7, 60);
    cairo_line_to(cr, x + 7, 60);
    cairo_close_path(cr);
    Filled(cr, kRed, 1.5);
    Fraction(cr, 7, 10, 16, x, 14);
}

// A hundred squares, forty of them coloured: 40 %.
void Percent(cairo_t* cr) {
    Frame(cr, kCream);
    for (int c = 0; c < 10; ++c) {
        for (int r = 0; r < 10; ++r) {
            // Only the first four of the ten columns are coloured, which makes 40 of the 100
            // cells.
            Box(cr, 16 + c * 11, 18 + r * 11, 11, 11, c < 4 ? kBlue : kWhite, 0.8);
        }
    }
    Label(cr, "40 %", 24, 160, 58, kRed);
}

// Matchstick squares: shapes 1, 2 and 3 take 4, 7 and 10 matches.
void Matches(cairo_t* cr) {
    Frame(cr, kCream);
    const double stick = 16;
    // Strokes one stick and puts a red dot at its (x2, y2) end as the match head.
    const auto match = [&](double x1, double y1, double x2, double y2) {
        cairo_new_path(cr);
        cairo_move_to(cr, x1, y1);
        cairo_line_to(cr, x2, y2);
        ADArtSet(cr, kCrust);
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
        Dot(cr, x2, y2, 2.5, kRed);
    };
    double x = 18;
    const char* counts[] = {"4", "7", "10"};
    for (int shape = 1; shape <= 3; ++shape) {
        const double top = 50;
        // A row of n squares takes a top and a bottom stick for each square, plus n + 1 upright
        // sticks: 3n + 1, which gives the 4, 7 and 10 in counts.
        for (int s = 0; s < shape; ++s) {
            // Each stick is pulled in 2 pixels at both ends so neighbouring sticks do not touch.
            match(x + s * stick + 2, top, x + (s + 1) * stick - 2, top);
            match(x + s * stick + 2, top + stick, x + (s + 1) * stick - 2, top + stick);
        }
        for (int s = 0; s <= shape; ++s) {
            match(x + s * stick, top + stick - 2, x + s * stick, top + 2);
        }
        Label(cr, std::to_string(shape), 14, x + shape * stick / 2, 20, kGrey);
        Label(cr, counts[shape - 1], 22, x + shape * stick / 2, 90, kRed);
        // Moves past the shape plus a gap of 1.5 sticks: x goes from 18 to 58, then to 114.
        x += (shape + 1.5) * stick;
    }
}

// 10 - (4 + 2): the brackets first.
void Brackets(cairo_t* cr) {
    Frame(cr, kCream);
    Label(cr, "10  -", 24, 54, 22);
    // A box from 88 to 184 centred on 136, the same centre as the "(4 + 2)" label, so it rings the
    // brackets.
    ADArtRoundedBox(cr, 88, 18, 96, 38, 8);
    ADArtSet(cr, kCheese);
    cairo_fill_preserve(cr);
    ADArtSet(cr, kRed);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Label(cr, "(4 + 2)", 24, 136, 22);
    // A shaft from under the box down to 74, with two strokes forming the arrow head that points
    // at the "6".
    Line(cr, 136, 58, 136, 74, 2.5);
    Line(cr, 130, 68, 136, 74, 2.5);
    Line(cr, 142, 68, 136, 74, 2.5);
    Label(cr, "6", 22, 136, 76, kRed);
    Label(cr, "10 - 6 = 4", 24, 100, 108);
}

// Scales in balance: a bag and 3 weights against 8 weights.
void Balance(cairo_t* cr) {
    Frame(cr, kSky);
    // The stand is a triangle from the pivot at (100,44) down to a base from 84 to 116.
    cairo_new_path(cr);
    cairo_move_to(cr, 100, 44);
    cairo_line_to(cr, 84, 138);
    cairo_line_to(cr, 116, 138);
    cairo_close_path(cr);
    Filled(cr, kCrust, 2);
    Line(cr, 22, 44, 178, 44, 4);
    Dot(cr, 100, 44, 4, kInk);
    // One pan on each side of the beam, at 50 and 150, each hung from the beam by two strings.
    for (const double x : {50.0, 150.0}) {
        Line(cr, x - 30, 96, x, 44, 1.2);
        Line(cr, x + 30, 96, x, 44, 1.2);
        ADArtOval(cr, x, 98, 34, 5);
        Filled(cr, kSilver, 1.5);
    }
    const auto weight = [&](double x, double y) { Box(cr, x, y, 10, 10, kGrey, 1.2); };
    ADArtRoundedBox(cr, 24, 66, 26, 28, 6);
    Filled(cr, kCheese, 1.5);
    Label(cr, "?", 18, 37, 68, kRed);
    for (int i = 0; i < 3; ++i) {
        weight(54 + i * 11, 84);
    }
    for (int i = 0; i < 8; ++i) {
        // The eight weights sit in two rows of four; for example i = 5 gives (139,73).
        weight(128 + (i % 4) * 11, 84 - (i / 4) * 11);
    }
}

// A bag of three red marbles and one blue, and a dice showing six.
void Chance(cairo_t* cr) {
    Frame(cr, kCream);
    cairo_new_path(cr);
    cairo_move_to(cr, 40, 40);
    // Two curves from the bag's mouth (40 to 80) make the bag's round outline.
    cairo_curve_to(cr, 4, 70, 14, 136, 60, 136);
    cairo_curve_to(cr, 106, 136, 116, 70, 80, 40);
    cairo_close_path(cr);
    Filled(cr, kLavender, 2.5);
    Line(cr, 40, 40, 80, 40, 3);
    Dot(cr, 44, 80, 10, kRed);
    Dot(cr, 72, 80, 10, kRed);
    Dot(cr, 44, 108, 10, kRed);
    Dot(cr, 72, 108, 10, kBlue);
    ADArtRoundedBox(cr, 126, 52, 56, 56, 10);
    Filled(cr, kWhite, 2.5);
    // Two columns of three pips show six.
    for (int column = 0; column < 2; ++column) {
        for (int row = 0; row < 3; ++row) {
            Dot(cr, 142 + column * 24, 64 + row * 16, 5, kInk);
        }
    }
}

} // namespace

// Chapters 1, 5 and 8 each return their painters in section order; any other chapter returns an
// empty list.
std::vector<ADArtPainter> ADBookNumberPictures(int chapter) {
    switch (chapter) {
    case 1:
        return {PlaceValue, ColumnSum, Array, Tenths, Pattern};
    case 5:
        return {Fifths, Groups, Equal, NumberLine, Percent};
    case 8:
        return {Matches, Brackets, Balance, Chance};
    default:
        return {};
    }
}
