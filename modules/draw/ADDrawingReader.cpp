/*
 * Turns drawing text into commands. SplitCommands cuts the source into pieces at line breaks and
 * at ';' outside double quotes, each keeping its line number. ReadCommand looks at the first word:
 * colour, color and fill are handled apart, and any other word is looked up in kCommands, whose
 * row fixes how many numbers may follow and whether a text comes after them. ADReadDrawing skips
 * blank pieces and pieces starting with '#', keeps the commands that parse, and collects at most
 * 100 errors, each naming its line.
 */
#include "ADDrawingReader.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "ParseInt.h"

namespace {

enum class TextArg { None, Required, Optional };

struct CommandSpec {
    const char* name;
    ADDrawOp op;
    int32_t minNumbers;
    int32_t maxNumbers; // -1: any even count of at least minNumbers
    TextArg text;
};

// One row per command word; "color" is the same as "colour".
const CommandSpec kCommands[] = {
    {"pen", ADDrawOp::Pen, 1, 1, TextArg::Optional},
    {"size", ADDrawOp::Size, 1, 1, TextArg::None},
    {"bold", ADDrawOp::Bold, 0, 0, TextArg::Required},
    {"wrap", ADDrawOp::Wrap, 1, 1, TextArg::None},
    {"line", ADDrawOp::Line, 4, 4, TextArg::None},
    {"polyline", ADDrawOp::Polyline, 4, -1, TextArg::None},
    {"polygon", ADDrawOp::Polygon, 6, -1, TextArg::None},
    {"rect", ADDrawOp::Rect, 4, 4, TextArg::None},
    {"circle", ADDrawOp::Circle, 3, 3, TextArg::None},
    {"ellipse", ADDrawOp::Ellipse, 4, 4, TextArg::None},
    {"arc", ADDrawOp::Arc, 5, 5, TextArg::None},
    {"sector", ADDrawOp::Sector, 5, 5, TextArg::None},
    {"text", ADDrawOp::Text, 2, 2, TextArg::Required},
    {"label", ADDrawOp::Label, 2, 2, TextArg::Required},
    {"grid", ADDrawOp::Grid, 5, 5, TextArg::None},
    {"axes", ADDrawOp::Axes, 7, 8, TextArg::None},
    {"diagram", ADDrawOp::Diagram, 6, 7, TextArg::None},
    {"table", ADDrawOp::Table, 6, 6, TextArg::None},
    {"cell", ADDrawOp::Cell, 2, 2, TextArg::Optional},
    {"fixed", ADDrawOp::Fixed, 2, 2, TextArg::Optional},
    {"cellstyle", ADDrawOp::CellStyle, 3, 4, TextArg::None},
    {"wait", ADDrawOp::Wait, 1, 1, TextArg::None},
    {"ticker", ADDrawOp::Ticker, 3, 3, TextArg::Required},
};

struct NamedColour {
    const char* name;
    uint32_t colour; // 0x00BBGGRR
};

const NamedColour kColours[] = {
    {"black", 0x000000},     {"white", 0xFFFFFF},     {"navy", 0x800000},  {"blue", 0xFF0000},
    {"red", 0x0000FF},       {"darkred", 0x000080},   {"green", 0x00A000}, {"darkgreen", 0x006000},
    {"yellow", 0x00FFFF},    {"orange", 0x0080FF},    {"grey", 0x808080},  {"gray", 0x808080},
    {"lightgrey", 0xC0C0C0}, {"lightgray", 0xC0C0C0}, {"brown", 0x204080}, {"purple", 0x800080},
    {"pink", 0xC0A0FF},      {"lightblue", 0xFFD8A0},
};

std::string Lower(std::string text) {
    for (char& c : text) {
        // The cast to unsigned char keeps bytes above 127 from reaching tolower as negative
        // values.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// Only spaces and tabs count; line breaks have already split the source.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string Trim(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && IsBlank(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

// The next blank-separated word of text from pos on; pos moves past it. Empty at the end.
std::string NextWord(const std::string& text, size_t& pos) {
    while (pos < text.size() && IsBlank(text[pos])) {
        ++pos;
    }
    const size_t begin = pos;
    while (pos < text.size() && !IsBlank(text[pos])) {
        ++pos;
    }
    return text.substr(begin, pos - begin);
}

// A text argument: quotes around it are dropped, "\n" becomes a line break.
std::string TextArgument(std::string text) {
    text = Trim(text);
    // Quotes are dropped only when they stand at both ends.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        text = text.substr(1, text.size() - 2);
    }
    std::string out;
    // Output stops at kMaxDrawText characters. Example: "a\nb" in quotes becomes a, a carriage
    // return, a line feed and b.
    for (size_t i = 0; i < text.size() && out.size() < kMaxDrawText; ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += "\r\n";
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool ParseNumber(const std::string& word, int32_t& value) {
    if (!TryParseInt(word, value)) {
        return false;
    }
    // Numbers out of range are clamped to ±kMaxCoordinate rather than rejected.
    value = std::clamp(value, -kMaxCoordinate, kMaxCoordinate);
    return true;
}

// Splits the source into commands: at line breaks, and at ';' outside double quotes.
struct Piece {
    std::string text;
    int32_t line;
};

std::vector<Piece> SplitCommands(const std::string& source, bool& tooMany) {
    std::vector<Piece> pieces;
    std::string current;
    int32_t line = 1;
    bool quoted = false;
    tooMany = false;
    auto finish = [&]() {
        // Pieces of blanks alone are dropped and not counted against kMaxDrawCommands.
        if (current.find_first_not_of(" \t") == std::string::npos) {
            current.clear();
            return;
        }
        if (pieces.size() >= kMaxDrawCommands) {
            // Once the limit is hit, reading stops, and the last piece is not finished either.
            tooMany = true;
        } else {
            pieces.push_back({current, line});
        }
        current.clear();
    };
    for (size_t i = 0; i < source.size() && !tooMany; ++i) {
        const char c = source[i];
        if (c == '\r' || c == '\n') {
            finish();
            // The quote state ends at each line break, so an unclosed quote cannot swallow the
            // lines after it.
            quoted = false;
            // A CR LF pair counts as one line break, so line numbers stay right for both kinds of
            // line ending.
            if (c == '\r' && i + 1 < source.size() && source[i + 1] == '\n') {
                ++i;
            }
            ++line;
        } else if (c == ';' && !quoted) {
            finish();
        } else {
            if (c == '"') {
                quoted = !quoted;
            }
            // Characters beyond twice kMaxDrawText are dropped from the piece.
            if (current.size() < kMaxDrawText * 2) {
                current += c;
            }
        }
    }
    // The last piece needs no line break after it.
    if (!tooMany && !current.empty()) {
        finish();
    }
    return pieces;
}

} // namespace

// Accepts a name from kColours (any case), #rrggbb in hex, or three decimal numbers red, green and
// blue from 0 to 255. The result is packed with red in the low byte.
bool ADParseColour(const std::string& words, uint32_t& colour) {
    const std::string text = Lower(Trim(words));
    for (const NamedColour& named : kColours) {
        if (text == named.name) {
            colour = named.colour;
            return true;
        }
    }
    if (text.size() == 7 && text[0] == '#') {
        uint32_t rgb = 0;
        for (size_t i = 1; i < 7; ++i) {
            const char c = text[i];
            uint32_t digit = 0;
            if (c >= '0' && c <= '9') {
                digit = static_cast<uint32_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                digit = static_cast<uint32_t>(c - 'a' + 10);
            } else {
                return false;
            }
            rgb = rgb * 16 + digit;
        }
        // Red and blue swap bytes: "#102030" gives rgb 0x102030 and colour 0x302010.
        colour = ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
        return true;
    }
    size_t pos = 0;
    int32_t parts[3] = {0, 0, 0};
    for (int32_t& part : parts) {
        if (!TryParseInt(NextWord(text, pos), part) || part < 0 || part > 255) {
            return false;
        }
    }
    // A fourth word is rejected. Example: "10 20 30" gives 0x1E140A.
    if (!NextWord(text, pos).empty()) {
        return false;
    }
    colour = static_cast<uint32_t>(parts[0]) | (static_cast<uint32_t>(parts[1]) << 8) |
             (static_cast<uint32_t>(parts[2]) << 16);
    return true;
}

namespace {
// The colour and fill lines: false with the error when the colour is not one.
bool ReadColourCommand(const std::string& word, const std::string& rest, ADDrawCommand& command,
                       std::string& error) {
    if (word == "fill") {
        // "fill none" turns the fill off and needs no colour; any other fill text must be a
        // colour.
        command.op = Lower(Trim(rest)) == "none" ? ADDrawOp::NoFill : ADDrawOp::Fill;
        if (command.op == ADDrawOp::NoFill) {
            return true;
        }
    } else {
        command.op = ADDrawOp::Colour;
    }
    if (!ADParseColour(rest, command.colour)) {
        error = "not a colour: " + Trim(rest).substr(0, 40);
        return false;
    }
    return true;
}

const CommandSpec* FindCommand(const std::string& word) {
    for (const CommandSpec& candidate : kCommands) {
        // Only an exact match counts; ReadCommand has already lowered the word.
        if (word == candidate.name) {
            return &candidate;
        }
    }
    return nullptr;
}

// The numbers and the text after the command word at pos; false when they do not fit the command's row.
bool ReadArguments(const CommandSpec& form, const std::string& text, size_t pos, ADDrawCommand& command) {
    // Without a text, every remaining word must be a number, and no more than kMaxDrawNumbers are
    // taken.
    if (form.text == TextArg::None) {
        // Every word is a number.
        for (std::string number = NextWord(text, pos); !number.empty(); number = NextWord(text, pos)) {
            int32_t value = 0;
            if (command.numbers.size() >= kMaxDrawNumbers || !ParseNumber(number, value)) {
                return false;
            }
            command.numbers.push_back(value);
        }
    } else {
        // A fixed count of numbers, then the text.
        bool ok = true;
        // With a text, exactly maxNumbers words are read as numbers and the rest is the text: "pen
        // 3 thick" gives 3 and "thick".
        for (int32_t i = 0; i < form.maxNumbers && ok; ++i) {
            int32_t value = 0;
            ok = ParseNumber(NextWord(text, pos), value);
            command.numbers.push_back(value);
        }
        // The min guards substr against a position past the end.
        command.text = TextArgument(text.substr(std::min(pos, text.size())));
        if (!ok || (form.text == TextArg::Required && command.text.empty())) {
            return false;
        }
    }
    const int32_t count = static_cast<int32_t>(command.numbers.size());
    if (form.maxNumbers < 0) {
        // For rows with -1: polyline takes 4, 6, 8 and so on numbers, polygon 6 or more, and
        // always an even count.
        return count >= form.minNumbers && count % 2 == 0;
    }
    return count >= form.minNumbers && count <= form.maxNumbers;
}

// One command line (neither empty nor a comment): false with the error when it is not a command.
bool ReadCommand(const std::string& text, ADDrawCommand& command, std::string& error) {
    size_t pos = 0;
    // The command word is matched in any case, but the arguments keep theirs.
    const std::string word = Lower(NextWord(text, pos));
    if (word == "colour" || word == "color" || word == "fill") {
        return ReadColourCommand(word, text.substr(pos), command, error);
    }
    const CommandSpec* form = FindCommand(word);
    if (form == nullptr) {
        error = "unknown command " + word.substr(0, 40);
        return false;
    }
    command.op = form->op;
    if (!ReadArguments(*form, text, pos, command)) {
        error = "bad arguments for " + word;
        return false;
    }
    return true;
}
} // namespace

ADDrawing ADReadDrawing(const std::string& source) {
    ADDrawing drawing;
    bool tooMany = false;
    const std::vector<Piece> pieces = SplitCommands(source, tooMany);
    auto fail = [&drawing](int32_t line, const std::string& what) {
        if (drawing.errors.size() < 100) {
            drawing.errors.push_back("line " + std::to_string(line) + ": " + what);
        }
    };
    for (const Piece& piece : pieces) {
        const std::string text = Trim(piece.text);
        // A '#' starts a comment only at the start of a piece, so "rect 0 0 5 5; # note" keeps the
        // rect and skips the note.
        if (text.empty() || text[0] == '#') {
            continue;
        }
        ADDrawCommand command;
        command.line = piece.line;
        std::string error;
        if (ReadCommand(text, command, error)) {
            drawing.commands.push_back(std::move(command));
        } else {
            fail(piece.line, error);
        }
    }
    if (tooMany) {
        // The limit error is given the line of the last piece kept, or 0 when none was kept, and
        // it is lost when 100 errors are already listed.
        fail(static_cast<int32_t>(pieces.empty() ? 0 : pieces.back().line),
             "too many commands; the rest is left out");
    }
    return drawing;
}
