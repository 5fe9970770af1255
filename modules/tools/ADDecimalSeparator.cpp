#include "ADDecimalSeparator.h"

#include <clocale>
#include <langinfo.h>
#include <locale.h>

namespace ADDecimalSeparator {

namespace {
char overridden = '\0';
char fromLocale = '\0';

char ReadLocale() {
    // An empty name takes LC_ALL, LC_NUMERIC or LANG from the environment, as setlocale would, but
    // into a locale object of our own.
    locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) {
        return '.';
    }
    const char* radix = nl_langinfo_l(RADIXCHAR, locale);
    // Only a one-byte separator fits the game's texts; others fall back to the point.
    const char separator = radix != nullptr && radix[0] != '\0' && radix[1] == '\0' ? radix[0] : '.';
    freelocale(locale);
    return separator;
}
} // namespace

char Get() {
    if (overridden != '\0') {
        return overridden;
    }
    if (fromLocale == '\0') {
        fromLocale = ReadLocale();
    }
    return fromLocale;
}

void Override(char separator) {
    overridden = separator;
    if (separator == '\0') {
        fromLocale = '\0';
    }
}

} // namespace ADDecimalSeparator
