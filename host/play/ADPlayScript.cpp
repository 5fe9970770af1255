/*
 * Turns play-script text into a checked list of commands before any of them runs. Parse drops a
 * leading UTF-8 byte-order mark, splits the text into lines numbered from 1, and skips blank lines
 * and lines whose first word starts with '#'. Each other line goes to a one-use LineReader, which
 * picks the command by its first word and fills an ADPlayCommand. The first bad line stops the
 * whole parse with an error that names that line, and the caller's vector is replaced only when
 * every line reads. Key names and typed characters both become GDK keyvals first and then go
 * through the window's keyval mapping, so the script sees keys as the window does. Load reads a
 * file's bytes, parses them and puts the path in front of any error.
 */
#include "ADPlayScript.h"

#include <fstream>
#include <gdk/gdk.h>
#include <sstream>

#include "ADInputMap.h"
#include "ParseInt.h"
#include "TextLines.h"

namespace {

// Only space and tab separate words. Any other byte, including other whitespace, is part of a
// word.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Splits on runs of blanks and never yields an empty word, so leading, trailing and repeated
// blanks vanish: "  up\tLeft " gives {"up", "Left"}.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && IsBlank(text[at])) {
            ++at;
        }
        const size_t start = at;
        while (at < text.size() && !IsBlank(text[at])) {
            ++at;
        }
        if (at > start) {
            words.emplace_back(text.substr(start, at - start));
        }
    }
    return words;
}

// The text after the command word: one run of blanks dropped, the rest kept as written.
std::string RestAfterWord(const std::string& line) {
    // Skips any leading blanks, then the command word itself.
    size_t at = 0;
    while (at < line.size() && IsBlank(line[at])) {
        ++at;
    }
    while (at < line.size() && !IsBlank(line[at])) {
        ++at;
    }
    // Exactly one blank after the word is dropped and any further blanks are kept. So "type  x"
    // keeps " x" and types a space first (the test expects 32/32 88/120).
    if (at < line.size()) {
        ++at;
    }
    return line.substr(at);
}

// Removes trailing spaces and tabs only. Blanks inside the text stay, which lets shot file names
// contain spaces.
std::string TrimmedEnd(std::string text) {
    while (!text.empty() && IsBlank(text.back())) {
        text.pop_back();
    }
    return text;
}

// Needs at least one character before ".png", so a bare ".png" is refused. Only ASCII capitals are
// folded, so ".PNG" and ".Png" also pass.
bool EndsWithPng(const std::string& name) {
    if (name.size() <= 4) {
        return false;
    }
    std::string tail = name.substr(name.size() - 4);
    for (char& c : tail) {
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return tail == ".png";
}

// The two halves of an ADPlayKey come from the same keyval through the window's own mapping, so a
// scripted key matches the key the window would report.
ADPlayKey KeyOfKeyval(unsigned int keyval) {
    return ADPlayKey{ADVirtualKeyFromKeyval(keyval), ADCharacterFromKeyval(keyval)};
}

// Reads one line that Parse did not skip. Parse builds it only for lines with at least one word,
// which is why Read can take words[0] without a check.
class LineReader {
public:
    LineReader(int number, const std::string& text) : line(number), words(Words(text)), raw(text) {}

    // Fills command from the line; false with error set.
    bool Read(ADPlayCommand& command, std::string& error) {
        // Set before the kind is known, so every outcome carries the script line number.
        command.line = line;
        const std::string& word = words[0];
        if (word == "wait") {
            command.kind = ADPlayCommand::Kind::WAIT;
            // The && chain stops at the first failure: the word count is checked before words[1]
            // is indexed, and the range check runs only on a parsed number. So a bare "wait"
            // reports the expected form, not a number error.
            return Count(1, "wait MS", error) && Number(1, "MS", command.ms, error) &&
                   WaitInRange(command, error);
        }
        if (word == "key" || word == "down" || word == "up") {
            command.kind = word == "key"    ? ADPlayCommand::Kind::KEY
                           : word == "down" ? ADPlayCommand::Kind::DOWN
                                            : ADPlayCommand::Kind::UP;
            if (!Count(1, word + " NAME", error)) {
                return false;
            }
            ADPlayKey key;
            // The name is looked up as written and the lookup is case-sensitive: "Return" is
            // found, "return" is not.
            if (!ADPlayScript::KeyOfName(words[1], key)) {
                return Fail("\"" + words[1] +
                                "\" is no key name the game knows (X key names: Return, Left, a, 0)",
                            error);
            }
            // Key, down and up always carry exactly one key.
            command.keys.push_back(key);
            return true;
        }
        if (word == "type") {
            command.kind = ADPlayCommand::Kind::TYPE;
            // Type puts one key per character into keys; the other fields stay at their defaults.
            return TypedKeys(command, error);
        }
        if (word == "move" || word == "click" || word == "press" || word == "release") {
            command.kind = word == "move"    ? ADPlayCommand::Kind::MOVE
                           : word == "click" ? ADPlayCommand::Kind::CLICK
                           : word == "press" ? ADPlayCommand::Kind::PRESS
                                             : ADPlayCommand::Kind::RELEASE;
            // The four single-point mouse commands share the form "X Y" and store it in x1 and y1.
            // The script tests show that negative values such as -3 parse.
            return Count(2, word + " X Y", error) && Number(1, "X", command.x1, error) &&
                   Number(2, "Y", command.y1, error);
        }
        if (word == "drag") {
            command.kind = ADPlayCommand::Kind::DRAG;
            return Count(4, "drag X1 Y1 X2 Y2", error) && Number(1, "X1", command.x1, error) &&
                   Number(2, "Y1", command.y1, error) && Number(3, "X2", command.x2, error) &&
                   Number(4, "Y2", command.y2, error);
        }
        if (word == "shot") {
            command.kind = ADPlayCommand::Kind::SHOT;
            // The file name comes from the raw line rather than the split words, so inner spaces
            // survive and only trailing blanks are cut.
            command.file = TrimmedEnd(RestAfterWord(raw));
            if (!EndsWithPng(command.file)) {
                return Fail("shot needs a file name ending in .png", error);
            }
            return true;
        }
        // Command words match case-sensitively, so "Wait" ends up here as unknown.
        return Fail("unknown command \"" + word +
                        "\" (wait, key, down, up, type, move, click, press, release, drag, shot, #)",
                    error);
    }

private:
    // Every error message starts with "line N: ". The method always returns false, so callers can
    // return its result directly.
    bool Fail(const std::string& what, std::string& error) const {
        error = "line " + std::to_string(line) + ": " + what;
        return false;
    }
    // The count excludes the command word, hence the + 1: "click 1" has 2 words where 3 are
    // needed.
    bool Count(size_t arguments, const std::string& form, std::string& error) const {
        if (words.size() != arguments + 1) {
            return Fail("expected \"" + form + "\"", error);
        }
        return true;
    }
    // The message names the field and quotes the word, e.g. MS "ten" is not a whole number. The
    // tests show that a value too large to parse, such as 99999999999, is also reported here
    // rather than as out of range.
    bool Number(size_t index, const std::string& name, int32_t& out, std::string& error) const {
        if (!TryParseInt(words[index], out)) {
            return Fail(name + " \"" + words[index] + "\" is not a whole number", error);
        }
        return true;
    }
    // Both ends are inclusive: 0 and 3600000 pass, -1 and 3600001 fail.
    bool WaitInRange(const ADPlayCommand& command, std::string& error) const {
        if (command.ms < 0 || command.ms > ADPlayScript::kMaxWaitMs) {
            return Fail("wait takes 0 to " + std::to_string(ADPlayScript::kMaxWaitMs) + " ms", error);
        }
        return true;
    }
    // Every character of the text as the key that types it.
    bool TypedKeys(ADPlayCommand& command, std::string& error) const {
        // A bare "type", or "type" with one blank after it, leaves no text and is refused.
        const std::string text = RestAfterWord(raw);
        if (text.empty()) {
            return Fail("type needs a text", error);
        }
        // The whole text is validated first, so the loop below never steps through a malformed
        // sequence.
        if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) {
            return Fail("type: the text is not UTF-8", error);
        }
        // Walks one Unicode character at a time. Each character becomes a keyval and then a key.
        // The first character with no game character (character < 0) fails the line. For example,
        // ø gives 192/248 and passes, while Cyrillic Ж is refused.
        for (const char* at = text.c_str(); *at != '\0'; at = g_utf8_next_char(at)) {
            const gunichar unicode = g_utf8_get_char(at);
            const ADPlayKey key = KeyOfKeyval(gdk_unicode_to_keyval(unicode));
            if (key.character < 0) {
                // Quotes exactly the bytes of the offending UTF-8 character.
                return Fail("type: \"" + std::string(at, static_cast<size_t>(g_utf8_next_char(at) - at)) +
                                "\" is no character the game can take",
                            error);
            }
            command.keys.push_back(key);
        }
        return true;
    }

    // The 1-based line number in the file, counting skipped lines.
    int line;
    // The blank-separated words; the first is the command word.
    std::vector<std::string> words;
    // The unsplit line, used by type and shot, whose arguments may hold blanks.
    std::string raw;
};

} // namespace

// GDK returns GDK_KEY_VoidSymbol for a name it does not know, and a zero keyval is refused as
// well. A known name is then accepted only if the game gets something from it.
bool ADPlayScript::KeyOfName(const std::string& name, ADPlayKey& key) {
    const unsigned int keyval = gdk_keyval_from_name(name.c_str());
    if (keyval == GDK_KEY_VoidSymbol || keyval == 0) {
        return false;
    }
    key = KeyOfKeyval(keyval);
    // A key the game neither sees nor gets a character from (Caps_Lock, Super_L) is a mistake here.
    return key.virtualKey != 0 || key.character >= 0;
}

bool ADPlayScript::Parse(const std::string& text, std::vector<ADPlayCommand>& commands, std::string& error) {
    std::string body = text;
    // A byte-order mark is removed only at the very start of the text.
    if (body.rfind("\xEF\xBB\xBF", 0) == 0) {
        body.erase(0, 3);
    }
    std::vector<ADPlayCommand> result;
    int number = 0;
    // Every line is counted, blank and remark lines too, so error line numbers match the file.
    for (const std::string& line : SplitLines(body)) {
        ++number;
        const std::vector<std::string> words = Words(line);
        // A remark is any line whose first word starts with '#', indented or not. words[0] is
        // never empty because Words makes no empty words.
        if (words.empty() || words[0][0] == '#') {
            continue;
        }
        ADPlayCommand command;
        // The first bad line returns at once. Fail has already filled error, and commands has not
        // been touched.
        if (!LineReader(number, line).Read(command, error)) {
            return false;
        }
        result.push_back(std::move(command));
    }
    // The caller's vector changes only here, after every line has read.
    commands = std::move(result);
    return true;
}

bool ADPlayScript::Load(const std::string& path, std::vector<ADPlayCommand>& commands, std::string& error) {
    // Binary mode passes the bytes to Parse as they are, byte-order mark and carriage returns
    // included.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the play script " + path;
        return false;
    }
    std::ostringstream bytes;
    // The whole file is read into memory before parsing.
    bytes << in.rdbuf();
    if (!Parse(bytes.str(), commands, error)) {
        // Parse's error already starts with "line N:", giving "play script PATH: line N: ...".
        error = "play script " + path + ": " + error;
        return false;
    }
    return true;
}
