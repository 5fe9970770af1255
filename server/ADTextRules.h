#pragma once
// What the statistics server accepts as text, the same for both storage engines: the names of pupils
// and teachers, and the texts of an answer. Checked with GLib's Unicode tables (UTF-8 validation that
// refuses overlong forms and surrogates, NFC, character classes).
#include <cstddef>
#include <string>

class ADTextRules {
public:
    static constexpr size_t kMaxNameCharacters = 64;

    // A name the protocol can carry and a teacher can read: valid UTF-8 in NFC, 1..kMaxNameCharacters
    // characters, not only spaces or invisible characters, no control or bidirectional-control
    // characters, none of the separators ',', ';', '|'.
    static bool ValidName(const std::string& name);
    // A text of an answer: valid UTF-8 without control characters other than tab and line breaks
    // (a question may have several lines), so no NUL byte either.
    static bool StorableText(const std::string& text);
};
