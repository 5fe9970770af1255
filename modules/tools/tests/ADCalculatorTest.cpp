// The calculator's key logic, keyboard map and display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ADCalcBrain.h"
#include "ADCalcDisplay.h"
#include "ADCalculator.h"
#include "ADDecimalSeparator.h"
#include "ToolTestCanvas.h"

namespace {

int32_t KeyOf(char c, const ADCalcDisplay& display) {
    if (c >= '0' && c <= '9') {
        return CALC_DIGIT0 + (c - '0');
    }
    switch (c) {
    case '+':
        return CALC_ADD;
    case '-':
        return CALC_SUBTRACT;
    case '*':
        return CALC_MULTIPLY;
    case '/':
        return CALC_DIVIDE;
    case '=':
        return CALC_EQUALS;
    case '.':
        return CALC_POINT;
    case '%':
        return CALC_PERCENT;
    case 'p':
        return CALC_PI;
    case 'b':
        return CALC_BACK;
    case 'c':
        return CALC_CLEAR;
    case 'M':
        return CALC_MEMORY_PLUS;
    case 'N':
        return CALC_MEMORY_MINUS;
    case 'R':
        return CALC_MEMORY_RECALL;
    case 'C':
        return CALC_MEMORY_CLEAR;
    case 'o':
        return display.on ? CALC_OFF : CALC_ON;
    default:
        return -1;
    }
}

// A row as "sign|number" with the empty row's spaces trimmed away.
std::string RowText(const ADCalcDispRow& row) {
    auto trim = [](std::string s) { return s == " " ? std::string() : s; };
    return trim(row.left) + "|" + trim(row.right);
}

class Calculator : public ::testing::Test {
protected:
    void SetUp() override { ADDecimalSeparator::Override('.'); }
    void TearDown() override { ADDecimalSeparator::Override('\0'); }

    void Press(const std::string& keys) {
        for (char c : keys) {
            brain.Key(KeyOf(c, display));
        }
    }
    std::vector<std::string> History() const {
        std::vector<std::string> rows;
        for (int i = 1; i <= 5; ++i) {
            rows.push_back(RowText(display.rows[i]));
        }
        return rows;
    }

    ADCalcDisplay display;
    ADCalcBrain brain{display};
};

TEST_F(Calculator, Sequences) {
    struct Case {
        const char* keys;
        const char* entry; // the entry line's number
        double value;
    };
    const Case cases[] = {
        {"2+3=", "5", 5},
        {"2+3==", "8", 8},      // repeated equals repeats + 3
        {"7/0=", "0", 0},       // division by zero gives 0
        {"50%+1=", "1.5", 1.5}, // 50% is worth 0.5
        {"1..5", "1.5", 1.5},   // a second point does nothing
        {"p2", "3.141592652", 3.141592652},
        {"5*+1=", "1", 1},   // the first operator is carried out with the entry 0
        {"7b", "0", 0},      // back on a single digit
        {"50%b", "50", 50},  // back removes only the percent mark
        {"4M6MR", "10", 10}, // memory sums, recall shows it
        {"4M6NR", "-2", -2},
        {"1/4=", "0.25", 0.25}, // typed as ".25", shown with its zero
        {"2*3=+4=", "10", 10},  // an operator after equals goes on from the result
        {"9=5", "5", 5},        // a digit after equals starts anew
        {"12+30=", "42", 42},
        {"1/3=", "0.33333333", 0.33333333},
        {".5", "0.5", 0.5},
        {"2+3c", "0", 0}, // clear forgets the pending operation
        {"2+3c4=", "4", 4},
    };
    for (const Case& c : cases) {
        ADCalcDisplay d;
        ADCalcBrain b(d);
        for (const char* k = c.keys; *k != '\0'; ++k) {
            b.Key(KeyOf(*k, d));
        }
        EXPECT_EQ(d.rows[5].right, c.entry) << c.keys;
        EXPECT_DOUBLE_EQ(b.current.Value(), c.value) << c.keys;
    }
}

TEST_F(Calculator, HistoryScrollsUp) {
    Press("2+3==");
    const std::vector<std::string> expected = {"|", "|2", "+|3", "=|5", "=|8"};
    EXPECT_EQ(History(), expected);
    Press("c");
    EXPECT_EQ(History(), (std::vector<std::string>{"|", "|", "|", "|", "|0"}));
    Press("5*+");
    EXPECT_EQ(History(), (std::vector<std::string>{"|", "|", "|", "|5", "+|"})); // the operator replaced
}

TEST_F(Calculator, ResultsAreWrittenWithoutAZeroBeforeThePoint) {
    Press("1/4=");
    EXPECT_EQ(brain.current.text, ".25");
    Press("c0-2/8=");
    EXPECT_EQ(brain.current.text, "-.25");
    Press("c2-2=");
    EXPECT_EQ(brain.current.text, "0");
}

TEST_F(Calculator, MemoryMarkAndClear) {
    Press("4M6M");
    EXPECT_TRUE(display.memoryMark);
    Press("cR");
    EXPECT_EQ(display.rows[5].right, "10"); // clear keeps the memory
    Press("C");
    EXPECT_FALSE(display.memoryMark);
    Press("R");
    EXPECT_EQ(display.rows[5].right, "0");
}

TEST_F(Calculator, CommaSystemsStillShowAPoint) {
    ADDecimalSeparator::Override(',');
    ADCalcDisplay d;
    ADCalcBrain b(d);
    for (char c : std::string("1..5+1=")) {
        b.Key(KeyOf(c, d));
    }
    EXPECT_EQ(b.current.text, "2,5");
    EXPECT_EQ(d.rows[5].right, "2.5");
    EXPECT_EQ(d.rows[3].right, "1.5");
    EXPECT_DOUBLE_EQ(b.current.Value(), 2.5);
}

TEST_F(Calculator, OnAndOff) {
    Press("4M7");
    Press("o");
    EXPECT_FALSE(display.on);
    EXPECT_TRUE(display.offPending);
    Press("9"); // the brain goes on working while the display is off
    EXPECT_EQ(brain.current.text, "79");
    Press("o");
    EXPECT_TRUE(display.on);
    EXPECT_TRUE(display.bootPending);
    EXPECT_EQ(display.rows[5].right, "0");
    EXPECT_FALSE(display.memoryMark);
    EXPECT_DOUBLE_EQ(brain.memory, 0);
}

TEST(CalculatorKeys, KeyboardMap) {
    struct Case {
        int32_t virtualKey;
        bool shift;
        int32_t key;
    };
    const Case cases[] = {
        {8, false, CALC_BACK},
        {46, false, CALC_BACK},
        {8, true, CALC_CLEAR},
        {46, true, CALC_CLEAR},
        {13, false, CALC_EQUALS},
        {61, false, CALC_EQUALS},
        {37, false, CALC_PERCENT},
        {42, false, CALC_MULTIPLY},
        {106, false, CALC_MULTIPLY},
        {43, false, CALC_ADD},
        {107, false, CALC_ADD},
        {45, false, CALC_SUBTRACT},
        {109, false, CALC_SUBTRACT},
        {47, false, CALC_DIVIDE},
        {111, false, CALC_DIVIDE},
        {48, false, CALC_DIGIT0},
        {57, false, CALC_DIGIT0 + 9},
        {96, false, CALC_DIGIT0},
        {105, false, CALC_DIGIT0 + 9},
        {80, false, CALC_PI},
        {108, false, CALC_POINT},
        {110, false, CALC_POINT},
        {188, false, CALC_POINT},
        {190, false, CALC_POINT},
        {65, false, -1},
        {38, false, -1},
        {0, false, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ADCalculator::KeyForVirtualKey(c.virtualKey, c.shift), c.key) << c.virtualKey;
    }
    ADCalculator calculator; // without pictures it has no brain yet
    EXPECT_EQ(calculator.KeyDown(49), 0);
    EXPECT_EQ(calculator.MouseDown(5, 5), TA_NONE);
}

TEST(CalculatorKeys, KeypadLayout) {
    ADCalculator calculator;
    calculator.display = std::make_unique<ADCalcDisplay>();
    EXPECT_EQ(calculator.KeyAt(0, 0), CALC_MEMORY_CLEAR);
    EXPECT_EQ(calculator.KeyAt(4, 0), CALC_OFF);
    calculator.display->on = false;
    EXPECT_EQ(calculator.KeyAt(4, 0), CALC_ON);
    EXPECT_EQ(calculator.KeyAt(0, 1), CALC_DIGIT0 + 7);
    EXPECT_EQ(calculator.KeyAt(4, 2), CALC_DIVIDE);
    EXPECT_EQ(calculator.KeyAt(3, 3), CALC_ADD);
    EXPECT_EQ(calculator.KeyAt(0, 4), CALC_DIGIT0);
    EXPECT_EQ(calculator.KeyAt(2, 4), CALC_PI);
    EXPECT_EQ(calculator.KeyAt(4, 4), CALC_PERCENT);
}

// Rows of the display: each row's text ends at x + 140, stacked from the top.
TEST_F(Calculator, DisplayRowsArePainted) {
    Press("12+30=");
    ToolTestCanvas canvas(200, 160);
    canvas.dc->FillRect(0, 0, 200, 160, 0x000000);
    display.DrawFrame(*canvas.dc, 10, 20);
    auto lit = [&canvas](int32_t left, int32_t top, int32_t right, int32_t bottom) {
        int n = 0;
        for (int32_t y = top; y < bottom; ++y) {
            for (int32_t x = left; x < right; ++x) {
                n += (canvas.At(x, y) & 0xFF) > 0x80 ? 1 : 0;
            }
        }
        return n;
    };
    int32_t rowHeight = 0;
    {
        canvas.dc->SetFont("Comic Sans MS", 13, true);
        rowHeight = canvas.dc->TextExtent("0").cy;
    }
    ASSERT_GT(rowHeight, 8);
    const int32_t row5 = 20 + 5 * rowHeight;
    EXPECT_GT(lit(110, row5, 150, row5 + rowHeight), 10);                 // "42" at the right end
    EXPECT_EQ(lit(151, 0, 200, 160), 0);                                  // nothing right of x + 140
    EXPECT_GT(lit(20, row5, 30, row5 + rowHeight), 3);                    // "=" in the sign column
    EXPECT_EQ(lit(0, 20, 200, 20 + 3 * rowHeight), 0);                    // rows 0 to 2 are empty
    EXPECT_GT(lit(110, row5 - 2 * rowHeight, 150, row5 - rowHeight), 10); // "12" two rows up

    // A long number loses its leading digits: it never reaches left of x + 20.
    Press("c12345678901234567890");
    ToolTestCanvas wide(200, 160);
    wide.dc->FillRect(0, 0, 200, 160, 0x000000);
    display.DrawFrame(*wide.dc, 10, 20);
    int leftmost = 200;
    for (int32_t x = 0; x < 200 && leftmost == 200; ++x) {
        for (int32_t y = row5; y < row5 + rowHeight; ++y) {
            if ((wide.At(x, y) & 0xFF) > 0x80) {
                leftmost = x;
                break;
            }
        }
    }
    EXPECT_GE(leftmost, 10 + 140 - 121);
    EXPECT_LT(leftmost, 10 + 140 - 100);
}

TEST_F(Calculator, SwitchingOffSqueezesAndThenBlackens) {
    Press("8");
    Press("o");
    ToolTestCanvas canvas(200, 160);
    int frames = 0;
    while (display.offPending && frames < 100) {
        canvas.dc->FillRect(0, 0, 200, 160, 0x404040);
        display.DrawFrame(*canvas.dc, 0, 0);
        ++frames;
    }
    EXPECT_EQ(frames, ADCalcDisplay::kSqueezeFrames + 1);
    // The last squeezed frame: black strips top and bottom, squeezed towards the middle.
    EXPECT_EQ(canvas.At(50, 9), 0x000000u);
    EXPECT_EQ(canvas.At(50, 116), 0x000000u);
    canvas.dc->FillRect(0, 0, 200, 160, 0x404040);
    display.DrawFrame(*canvas.dc, 0, 0);
    EXPECT_EQ(canvas.Count(8, 10, 144, 117, 0x000000u), 136 * 107); // off: a black display

    Press("o"); // on again: the boot lines type themselves one character per frame
    frames = 0;
    while (display.bootPending && frames < 200) {
        display.DrawFrame(*canvas.dc, 0, 0);
        ++frames;
    }
    EXPECT_EQ(frames, 17 + 16 + ADCalcDisplay::kBootHoldFrames);
}

} // namespace
