/*
 * Looks up a language name in a fixed two-entry table, compared with Windows-1252 case folding,
 * and returns its decimal sign or 0.
 */
#include "LanguageDecimalSign.h"

#include "Encoding.h"

namespace {

struct LanguageSign {
    const char* language;
    char sign;
};

const LanguageSign kDecimalSigns[] = {{"Norwegian", ','}, {"English", '.'}};

} // namespace

char LanguageDecimalSign(const std::string& language) {
    for (const LanguageSign& entry : kDecimalSigns) {
        if (Cp1252EqualNoCase(language, entry.language)) {
            return entry.sign;
        }
    }
    return 0;
}
