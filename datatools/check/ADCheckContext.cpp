/*
 * Hands out each data file through a cache keyed by its lowercased name, and checks a file for
 * UTF-8 only when it is first read. Also answers whether a file exists and reports a missing one,
 * and provides the quoting and '|' field helpers the other checks use.
 */
#include "ADCheckContext.h"

#include "ADBaseFileSystem.h"
#include "Encoding.h"
#include "FieldOf.h"
#include "Trim.h"

namespace {

// The length of the UTF-8 sequence of two to four bytes at text[at], 0 when there is none.
std::size_t Utf8SequenceAt(const std::string& text, std::size_t at) {
    // Bytes are read as unsigned so the ranges below compare 0x80 to 0xFF as they are, not as
    // negative chars.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // 0xC0 and 0xC1 only start overlong forms and 0xF5 and up lie past Unicode, so they are no
    // lead; e.g. 0xC3 0xB8 gives 2.
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    // A lead byte too near the end of the line counts as no sequence, so a cut-off pair is not
    // reported.
    if (length == 0 || at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

} // namespace

const ADDataFile& ADCheckContext::File(const std::string& name) {
    // operator[] makes an empty slot on the first ask; the lowercased key lets "Foo.TXT" and
    // "foo.txt" share one read.
    std::unique_ptr<ADDataFile>& file = read[Cp1252ToLower(name)];
    if (!file) {
        file = std::make_unique<ADDataFile>(files, name);
        // Only reached on a cache miss, so each file is checked for UTF-8 once however often it is
        // asked for.
        CheckEncoding(*file);
    }
    return *file;
}

void ADCheckContext::CheckEncoding(const ADDataFile& file) {
    // Texts of the game are Windows-1252; a file saved as UTF-8 shows "Ã¸" for "ø". In Windows-1252
    // text the byte pairs of UTF-8 are very rare, so one of them is enough to tell.
    for (std::size_t i = 0; i < file.Lines().size(); ++i) {
        const std::string& line = file.Lines()[i];
        for (std::size_t at = 0; at < line.size(); ++at) {
            const std::size_t length = Utf8SequenceAt(line, at);
            // Only the first sequence is reported, so a file saved as UTF-8 gives one finding, on
            // the line where it first shows.
            if (length != 0) {
                const std::string bytes = line.substr(at, length);
                Error({file.Name(), static_cast<int32_t>(i + 1)},
                      "the file is saved as UTF-8, but the game reads Windows-1252: it shows " +
                          ADQuote(bytes) + " for " + ADQuote(Utf8ToCp1252(bytes)) +
                          "; save the file as Windows-1252 (ANSI)");
                return;
            }
        }
    }
}

bool ADCheckContext::Exists(const std::string& name) {
    return files != nullptr && files->FileExists(name);
}

bool ADCheckContext::RequireFile(const ADDataPlace& place, const std::string& what, const std::string& name) {
    // An empty name is a key left blank, which this check does not report.
    if (name.empty() || Exists(name)) {
        return true;
    }
    Error(place, what + ' ' + ADQuote(name) + " is not in the game data");
    return false;
}

std::string ADQuote(const std::string& text) {
    constexpr std::size_t kLongest = 60;
    // Cut by bytes: a 61-byte text shows its first 60 and "..." before the closing quote.
    if (text.size() > kLongest) {
        return '"' + text.substr(0, kLongest) + "...\"";
    }
    return '"' + text + '"';
}

std::vector<std::string> ADListFields(const std::string& value, std::size_t max) {
    std::vector<std::string> fields;
    // Stops at the first empty field or after max fields, so "a||b" gives only "a".
    for (int index = 0; fields.size() < max; ++index) {
        std::string field = FieldOf(value, index, '|');
        if (field.empty()) {
            break;
        }
        fields.push_back(std::move(field));
    }
    return fields;
}

int32_t ADFieldCount(const std::string& value) {
    if (value.empty()) {
        return 0;
    }
    // Separators plus one, so empty fields count: "a||b" is 3 and "|" is 2.
    int32_t count = 1;
    for (const char c : value) {
        count += c == '|' ? 1 : 0;
    }
    return count;
}
