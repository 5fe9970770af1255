#pragma once
// The teachers' web pages in the teacher's language: every visible text by key from one table (English
// and Norwegian bokmål), and dates, percentages and answers written as that language writes them.
#include <cstdint>
#include <initializer_list>
#include <string>

enum class ADReportLanguage { ENGLISH, NORWEGIAN };

class ADReportTexts {
public:
    explicit ADReportTexts(ADReportLanguage language) : language(language) {}

    // The language a teacher chose (the cookie's "en" or "nb"), else the first language of the
    // browser's Accept-Language we have (Norwegian: nb, no, nn), else English.
    static ADReportLanguage Choose(const std::string& chosen, const std::string& acceptLanguage);
    // "en" or "nb"; and the language a code names (nullptr: none we have).
    static const char* Code(ADReportLanguage language);
    static bool FromCode(const std::string& code, ADReportLanguage& language);

    ADReportLanguage Language() const { return language; }
    ADReportLanguage Other() const;
    // The text of key, HTML-escaped, with {0}, {1}, ... replaced by values (escaped too). A key
    // missing from the table shows as itself, so a slip is seen on the page, never a crash.
    std::string Html(const char* key, std::initializer_list<std::string> values = {}) const;
    // The same unescaped, for CSV headers and attributes the caller escapes.
    std::string Plain(const char* key, std::initializer_list<std::string> values = {}) const;

    // "13 Dec 2026 14:05" or "13.12.2026 kl. 14:05", in the server's local time.
    std::string Time(int64_t seconds) const;
    // The day of a time in UTC (a week's Monday): "7 Dec 2026" or "07.12.2026".
    std::string DayUtc(int64_t seconds) const;
    // right of total as a percentage with one decimal: "62.5%" or "62,5 %"; "-" for no answers.
    std::string Percent(int64_t right, int64_t total) const;

    // An answer as the pupil wrote it, from the game's stored form: fields after "|" ("|120" is 120,
    // "|3|4" is "3; 4"), a leading "PlusMinus" as "±".
    static std::string ShownAnswer(const std::string& stored);

private:
    // The text of key in this language, or key itself.
    const char* Pattern(const char* key) const;

    ADReportLanguage language;
};
