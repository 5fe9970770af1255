/*
 * Fixes how SplitLines cuts bytes into lines. LF, CR LF and a lone CR each end a line, and a line
 * end at the very end adds no empty line.
 */
#include "TextLines.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

TEST(SplitLines, SplitsAtEveryKindOfLineEnd) {
    // LF then CR counts as two ends. NUL bytes stay inside a line.
    const std::pair<std::string, Lines> cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\n", {"one"}},
        {"one\r\n", {"one"}},
        {"one\r", {"one"}},
        {"\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"a\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\rb", {"a", "", "b"}}, // two CRs are two line ends
        {"a\n\rb", {"a", "", "b"}}, // LF CR is not one line end
        {std::string("a\0b\nc", 5), {std::string("a\0b", 3), "c"}},
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(SplitLines(bytes), expected) << "input of " << bytes.size() << " bytes";
    }
}

} // namespace
