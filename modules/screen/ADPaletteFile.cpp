/*
 * Reads a palette file into a colour table packed as 0xRRGGBB, choosing the binary RIFF reader or
 * the JASC-PAL text reader by the file's leading bytes. Both readers fill a zeroed local table and
 * assign it to colours only on success. Entries past the file's count therefore stay black, and a
 * failure leaves the caller's table untouched.
 */
#include "ADPaletteFile.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "ByteOrder.h"
#include "ParseInt.h"
#include "TextLines.h"

namespace {

// Red goes to bits 16-23, green to 8-15 and blue to 0-7, so 255, 128, 0 gives 0xFF8000.
uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) {
    return (r << 16) | (g << 8) | b;
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

bool ADPaletteFile::Parse(const std::string& bytes, ADColourTable& colours, std::string& error) {
    if (bytes.size() >= 4 && bytes.compare(0, 4, "RIFF") == 0) {
        return ParseRiff(bytes, colours, error);
    }
    if (bytes.compare(0, 8, "JASC-PAL") == 0) {
        return ParseJasc(bytes, colours, error);
    }
    error = "not a RIFF or JASC-PAL palette";
    return false;
}

bool ADPaletteFile::ParseRiff(const std::string& bytes, ADColourTable& colours, std::string& error) {
    if (bytes.size() < 12 || bytes.compare(8, 4, "PAL ") != 0) {
        error = "RIFF file of another form than PAL";
        return false;
    }
    // The declared size may claim more than the file holds; the chunks are read within both.
    const size_t end = std::min<size_t>(bytes.size(), 8 + static_cast<size_t>(ADReadUnsigned(bytes, 4, 4)));
    // Chunks are walked from just after the 12-byte header; each is an id, a size and a body, and
    // any chunk other than data is skipped.
    size_t at = 12;
    while (at + 8 <= end) {
        const size_t size = ADReadUnsigned(bytes, at + 4, 4);
        const size_t body = at + 8;
        if (bytes.compare(at, 4, "data") == 0) {
            if (size < 4 || body + size > end) {
                error = "truncated data chunk";
                return false;
            }
            const uint32_t version = ADReadUnsigned(bytes, body, 2);
            const uint32_t count = ADReadUnsigned(bytes, body + 2, 2);
            if (version != 0x0300) {
                error = "unknown palette version";
                return false;
            }
            // The body holds the two 2-byte fields and then 4 bytes per colour, so 16 colours need
            // a size of at least 68.
            if (count == 0 || count > 256 || 4 + 4 * static_cast<size_t>(count) > size) {
                error = "bad colour count";
                return false;
            }
            ADColourTable table{};
            for (uint32_t i = 0; i < count; ++i) {
                const size_t e = body + 4 + 4 * static_cast<size_t>(i);
                // The fourth byte of each entry is skipped.
                table[i] = Rgb(static_cast<uint8_t>(bytes[e]), static_cast<uint8_t>(bytes[e + 1]),
                               static_cast<uint8_t>(bytes[e + 2]));
            }
            colours = table;
            return true;
        }
        // A 5-byte chunk starting at 12 moves the walk to 12 + 8 + 5 + 1 = 26.
        at = body + size + (size & 1); // chunks are padded to an even length
    }
    error = "no data chunk";
    return false;
}

bool ADPaletteFile::ParseJasc(const std::string& bytes, ADColourTable& colours, std::string& error) {
    const std::vector<std::string> lines = SplitLines(bytes);
    if (lines.size() < 3 || Trimmed(lines[0]) != "JASC-PAL" || Trimmed(lines[1]) != "0100") {
        error = "bad JASC-PAL header";
        return false;
    }
    int32_t count = 0;
    if (!TryParseInt(lines[2], count) || count < 1 || count > 256) {
        error = "bad colour count";
        return false;
    }
    // Lines after the announced count are not read.
    if (lines.size() < 3 + static_cast<size_t>(count)) {
        error = "fewer colours than announced";
        return false;
    }
    ADColourTable table{};
    for (int32_t i = 0; i < count; ++i) {
        std::istringstream fields(lines[3 + static_cast<size_t>(i)]);
        std::string word;
        int32_t channel[4] = {};
        int32_t n = 0;
        while (fields >> word) {
            // A fifth value, a value outside 0 to 255 or a non-number stops the parse. The number
            // in the message is the 1-based colour, not the file line.
            if (n == 4 || !TryParseInt(word, channel[n]) || channel[n] < 0 || channel[n] > 255) {
                error = "bad colour line " + std::to_string(i + 1);
                return false;
            }
            ++n;
        }
        // "R G B", or "R G B A" as some painting programs write it; the fourth value is not used.
        if (n < 3) {
            error = "bad colour line " + std::to_string(i + 1);
            return false;
        }
        table[static_cast<size_t>(i)] =
            Rgb(static_cast<uint32_t>(channel[0]), static_cast<uint32_t>(channel[1]),
                static_cast<uint32_t>(channel[2]));
    }
    colours = table;
    return true;
}
