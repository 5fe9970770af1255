// Answer formulas computed from the question values as the data writes them, and the messages a writer
// gets for a formula that cannot be computed.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ADAnswerFormula.h"

namespace {

TEST(AnswerFormulaTest, ComputesTheAnswerOrSaysWhyNot) {
    struct Case {
        const char* formula;
        std::vector<std::string> values;
        double result; // when says is empty
        const char* says = "";
    };
    const Case cases[] = {
        {"%1% + %2%", {"3", "7"}, 10},
        {"%1% - %2% * 2", {"20", "3"}, 14},
        {"(%1% - %2%) * 2", {"20", "3"}, 34},
        {"-%1% + 2", {"5"}, -3},
        {"%1% / %2%", {"7", "2"}, 3.5},
        {"%1% * %2%", {"2,5", "4"}, 10}, // a Norwegian decimal comma in the data
        {"%1% * 1.5", {"1 000"}, 1500},  // blanks between thousands
        {"round(%1% / 3, 2)", {"10"}, 3.33},
        {"round(2.675, 2)", {}, 2.68}, // a half is rounded up, whatever its binary form
        {"round(-2.5, 0)", {}, -3},
        {"floor(%1% / %2%)", {"17", "5"}, 3},
        {"floor(0.3 * 10)", {}, 3}, // 2.9999999... is 3
        {"min(%1%, %2%) + max(%1%, %2%)", {"4", "9"}, 13},
        {"2 * %10%", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "12"}, 24},
        {"%1% + %3%", {"3", "7"}, 0, "%3% is beyond the question values (2)"},
        {"%1% + 1", {"sju"}, 0, "question value %1% \"sju\" is no number"},
        {"%1% / (%2% - 2)", {"4", "2"}, 0, "gives no number"},
        {"%1% +", {"4"}, 0, "end of expression"},
        {"(%1% + 2", {"4"}, 0, "parenthes"},
        {"sqrt(%1%)", {"4"}, 0, "sqrt"}, // only the four functions are known
        {"%1% ^ 2", {"4"}, 0, "^"},      // and only the four operations
        {"_pi * %1%", {"4"}, 0, "_pi"},
        {"x + 1", {}, 0, "x"},
        {"", {}, 0, "empty"},
        {"round(%1%)", {"4"}, 0, "few"},
        {"%1% * 2,5", {"4"}, 0, "decimals take a point"}, // a Norwegian decimal comma in the formula
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        double result = 0;
        std::string error;
        const bool computed = ADAnswerFormula::Evaluate(c.formula, c.values, result, error);
        if (std::string(c.says).empty()) {
            ASSERT_TRUE(computed) << error;
            EXPECT_NEAR(result, c.result, 1e-9);
        } else {
            ASSERT_FALSE(computed) << result;
            EXPECT_NE(error.find(c.says), std::string::npos) << error;
            EXPECT_EQ(error.find("Q1_"), std::string::npos) << error;
        }
    }
}

TEST(AnswerFormulaTest, ReadsNumbersAsTheDataWritesThem) {
    struct Case {
        const char* text;
        bool number;
        double value;
    };
    const Case cases[] = {
        {"12", true, 12}, {"2,5", true, 2.5},  {" 2.5 ", true, 2.5}, {"-3", true, -3}, {"1 000", true, 1000},
        {"", false, 0},   {"1,2,3", false, 0}, {"12 cm", false, 0},  {"-", false, 0},  {",", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double value = 0;
        ASSERT_EQ(ADAnswerFormula::ReadNumber(c.text, value), c.number);
        if (c.number) {
            EXPECT_DOUBLE_EQ(value, c.value);
        }
    }
}

} // namespace
