/*
 * Tests ADPaletteFile::Parse on binary RIFF palettes and JASC-PAL text. Le and RiffPalette build
 * the RIFF input byte by byte. Each parse fills an ADColourTable whose entries are compared as
 * 0x00RRGGBB values. Malformed input must return false, set a message, and leave the table
 * untouched.
 */
#include <gtest/gtest.h>

#include <string>

#include "ADPaletteFile.h"

namespace {

// Writes the low `bytes` bytes of value, least significant first; for example Le(0x0300, 2) gives
// the bytes 0x00 then 0x03.
std::string Le(uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return out;
}

// A Microsoft RIFF palette with the given entries (red, green, blue, flags), optionally with an extra
// odd-sized chunk before the data chunk.
std::string RiffPalette(const std::vector<uint32_t>& rgb, bool extraChunk = false,
                        uint16_t version = 0x0300) {
    // The data chunk is the version and entry count, two bytes each, followed by four bytes per
    // entry: red, green, blue and a zero flags byte.
    std::string data = Le(version, 2) + Le(static_cast<uint32_t>(rgb.size()), 2);
    for (uint32_t c : rgb) {
        data += static_cast<char>((c >> 16) & 0xFF);
        data += static_cast<char>((c >> 8) & 0xFF);
        data += static_cast<char>(c & 0xFF);
        data += '\0';
    }
    std::string chunks;
    if (extraChunk) {
        // A three-byte chunk is padded with one zero byte to an even length. Parse must skip the
        // size plus the pad to reach the data chunk.
        chunks += "note" + Le(3, 4) + "abc" + '\0';
    }
    chunks += "data" + Le(static_cast<uint32_t>(data.size()), 4) + data;
    // The RIFF size counts the four bytes of "PAL " plus every chunk that follows it.
    return "RIFF" + Le(static_cast<uint32_t>(4 + chunks.size()), 4) + "PAL " + chunks;
}

TEST(PaletteFileTest, ReadsRiffPalettes) {
    // Each palette is parsed twice, with and without the padded extra chunk, and must give the
    // same colours both times.
    for (bool extra : {false, true}) {
        ADColourTable colours{};
        std::string error;
        ASSERT_TRUE(ADPaletteFile::Parse(RiffPalette({0x102030, 0xFFFEFD, 0x000001}, extra), colours, error))
            << error;
        EXPECT_EQ(colours[0], 0x102030u);
        EXPECT_EQ(colours[1], 0xFFFEFDu);
        EXPECT_EQ(colours[2], 0x000001u);
        EXPECT_EQ(colours[3], 0u); // not given: black
    }
}

// The three texts carry the same colours. One uses CR LF line ends. One uses LF with no final line
// end. One adds a fourth value per line, mixes spaces and tabs, and ends with a blank line.
TEST(PaletteFileTest, ReadsJascPalettesWithAnyLineEnd) {
    const std::string texts[] = {
        "JASC-PAL\r\n0100\r\n3\r\n16 32 48\r\n255 254 253\r\n0 0 1\r\n",
        "JASC-PAL\n0100\n3\n16 32 48\n255 254 253\n0 0 1",
        "JASC-PAL\n0100\n3\n16 32 48 255\n255  254\t253 255\n0 0 1 0\n\n",
    };
    for (const std::string& text : texts) {
        ADColourTable colours{};
        std::string error;
        ASSERT_TRUE(ADPaletteFile::Parse(text, colours, error)) << error;
        EXPECT_EQ(colours[0], 0x102030u);
        EXPECT_EQ(colours[1], 0xFFFEFDu);
        EXPECT_EQ(colours[2], 0x000001u);
        EXPECT_EQ(colours[3], 0u);
    }
}

TEST(PaletteFileTest, RefusesMalformedFilesAndKeepsTheTable) {
    // The header takes 20 bytes ("RIFF", size, "PAL ", "data", size), so the version sits at 20
    // and 21 and the count at 22 and 23. Setting both count bytes to 0x01 gives 0x0101, which is
    // 257 entries.
    std::string riffTooMany = RiffPalette({1, 2});
    riffTooMany[22] = 0x01; // count 257
    riffTooMany[23] = 0x01;
    std::string riffTruncated = RiffPalette({1, 2, 3});
    // Cutting 5 bytes removes the last entry and one byte of the one before it, while the chunk
    // size still announces all three.
    riffTruncated.resize(riffTruncated.size() - 5);
    const std::string cases[] = {
        "",
        "GIF89a",
        "RIFF\x04\0\0\0WAVE",
        RiffPalette({1}, false, 0x0200),
        riffTooMany,
        riffTruncated,
        "RIFF" + Le(4, 4) + "PAL ",      // no data chunk
        "JASC-PAL\n0100\n0\n",           // no colours
        "JASC-PAL\n0100\n257\n",         // too many
        "JASC-PAL\n0200\n1\n1 2 3\n",    // unknown version
        "JASC-PAL\n0100\n2\n1 2 3\n",    // fewer lines than announced
        "JASC-PAL\n0100\n1\n1 2 256\n",  // value out of range
        "JASC-PAL\n0100\n1\n1 2\n",      // missing value
        "JASC-PAL\n0100\n1\n1 2 x\n",    // not a number
        "JASC-PAL\n0100\nmany\n1 2 3\n", // bad count
    };
    // Every case starts with entry 0 set to a marker, so a parse that wrote anything before
    // failing would show up.
    for (const std::string& text : cases) {
        ADColourTable colours{};
        colours[0] = 0xABCDEF;
        std::string error;
        EXPECT_FALSE(ADPaletteFile::Parse(text, colours, error)) << text;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(colours[0], 0xABCDEFu);
    }
}

} // namespace
