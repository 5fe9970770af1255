/*
 * Checks that ADAskedFigure::Parse reads a figure line into its kind, sizes in centimetres,
 * tolerance and display text. It also checks that every unreadable line fails with a non-empty
 * error message.
 */
#include "ADAskedFigure.h"

#include <gtest/gtest.h>

namespace {

TEST(ADAskedFigure, ReadsEachKindWithItsSizesInCentimetres) {
    struct Case {
        const char* line;
        ADFigureKind kind;
        std::vector<double> sizes;
        double tolerance;
        const char* sizeText;
    };
    // Literals are split after \xB1 and \xD7 because a hex escape would otherwise swallow the
    // following hex digits. Sizes in mm are stored in cm, so 55 mm gives 5.5. A tolerance without
    // a unit takes the size's unit, so +-1 on mm gives 0.1. sizeText keeps the number as written,
    // with ',' or '.', but writes the rectangle's x or \xD7 with a blank on each side.
    const Case cases[] = {
        {"circle 2 cm \xB1"
         "0,2",
         ADFigureKind::CIRCLE,
         {2.0},
         0.2,
         "2 cm"},
        {"Circle 3,5 cm", ADFigureKind::CIRCLE, {3.5}, ADAskedFigure::kDefaultToleranceCm, "3,5 cm"},
        {"segment 55 mm +-1", ADFigureKind::SEGMENT, {5.5}, 0.1, "55 mm"},
        {"segment 4.5 cm +- 0.1 cm", ADFigureKind::SEGMENT, {4.5}, 0.1, "4.5 cm"},
        {"rectangle 4 x 3 cm \xB1"
         "0,3",
         ADFigureKind::RECTANGLE,
         {4.0, 3.0},
         0.3,
         "4 \xD7 3 cm"},
        {"RECTANGLE 6\xD7"
         "2 cm",
         ADFigureKind::RECTANGLE,
         {6.0, 2.0},
         ADAskedFigure::kDefaultToleranceCm,
         "6 \xD7 2 cm"},
        // A tolerance in the other unit: 3 mm on a length in cm.
        {"circle 2 cm +-3 mm", ADFigureKind::CIRCLE, {2.0}, 0.3, "2 cm"},
    };
    for (const Case& c : cases) {
        ADAskedFigure goal;
        std::string error;
        // The error text is printed on failure, so a rejected case shows Parse's reason.
        ASSERT_TRUE(ADAskedFigure::Parse(c.line, goal, error)) << c.line << ": " << error;
        EXPECT_EQ(goal.kind, c.kind) << c.line;
        ASSERT_EQ(goal.sizes.size(), c.sizes.size()) << c.line;
        for (size_t i = 0; i < c.sizes.size(); ++i) {
            EXPECT_DOUBLE_EQ(goal.sizes[i], c.sizes[i]) << c.line;
        }
        EXPECT_DOUBLE_EQ(goal.tolerance, c.tolerance) << c.line;
        EXPECT_EQ(goal.sizeText, c.sizeText) << c.line;
    }
}

TEST(ADAskedFigure, ReadsGridPointsWithSignsAndBlanks) {
    ADAskedFigure goal;
    std::string error;
    // Points need parentheses and whole numbers. Signs and blanks inside the parentheses are
    // allowed, and the tolerance is a plain number without a unit.
    ASSERT_TRUE(ADAskedFigure::Parse("points (1, 1) (6,-2)  ( -3 , 0 ) +-1", goal, error)) << error;
    EXPECT_EQ(goal.kind, ADFigureKind::POINTS);
    const std::vector<ADGridPoint> expected{{1, 1}, {6, -2}, {-3, 0}};
    EXPECT_EQ(goal.points, expected);
    EXPECT_DOUBLE_EQ(goal.tolerance, 1.0);
    // The same goal is parsed again. Without a tolerance, points get 0 rather than
    // kDefaultToleranceCm, and the earlier 1 is not kept.
    ASSERT_TRUE(ADAskedFigure::Parse("points (2, 3)", goal, error)) << error;
    EXPECT_DOUBLE_EQ(goal.tolerance, 0.0);
}

TEST(ADAskedFigure, RefusesWhatItCannotJudgeWithAMessage) {
    // Each line lacks or spoils one part: the kind, a size, its unit, a positive value, the
    // tolerance, the count of sizes, or the parentheses, whole numbers and unitless tolerance of
    // points.
    for (const char* line : {"", "triangle 3 cm", "circle", "circle 2", "circle 2 inch", "circle -2 cm",
                             "circle 0 cm", "circle two cm", "circle 2 cm +-", "circle 2 cm +-a",
                             "rectangle 4 cm", "rectangle 4 x cm", "segment 2 3 cm", "points", "points (1, 2",
                             "points (1.5, 2)", "points 1, 2", "points (1, 2) +-1 cm"}) {
        ADAskedFigure goal;
        std::string error;
        EXPECT_FALSE(ADAskedFigure::Parse(line, goal, error)) << line;
        EXPECT_FALSE(error.empty()) << line;
    }
}

} // namespace
