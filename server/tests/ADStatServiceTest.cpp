// The server's text handling: result lines, names, CSV fields, forms and report dates.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>
#include <vector>

#include "ADCsvExport.h"
#include "ADFormFields.h"
#include "ADLog.h"
#include "ADReportPage.h"
#include "ADReportTexts.h"
#include "ADResultLine.h"
#include "ADStatService.h"

// The first line has a ';' inside its question and still parses. Problem set, problem and
// difficulty are read from the start, and expected, given and the verdict from the end, so
// whatever lies between is the question.
TEST(ResultLine, FieldsComeFromBothEnds) {
    const auto answer = ADParseResultLine("Fractions;P1;2;Is 1;2 a ratio?;|1,5;|1.5;Yes");
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->problemSet, "Fractions");
    EXPECT_EQ(answer->problem, "P1");
    EXPECT_EQ(answer->difficulty, 2);
    EXPECT_EQ(answer->question, "Is 1;2 a ratio?");
    EXPECT_EQ(answer->expected, "|1,5");
    EXPECT_EQ(answer->given, "|1.5");
    EXPECT_TRUE(answer->right);
    // An empty question between two separators is allowed. The verdict "No" gives right false, and
    // "PlusMinus|3" and "|" are kept as plain texts.
    const auto wrong = ADParseResultLine("S;P;3;;PlusMinus|3;|;No");
    ASSERT_TRUE(wrong.has_value());
    EXPECT_EQ(wrong->difficulty, 3);
    EXPECT_EQ(wrong->question, "");
    EXPECT_FALSE(wrong->right);
    // A question may run over lines; the texts come back as sent.
    const auto lines = ADParseResultLine("S;P;1;Line one\nline\ttwo\r\n;|1;|1;Yes");
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(lines->question, "Line one\nline\ttwo\r\n");
    // The refused lines, in order: an empty line; six fields; "yes" in lower case; a trailing
    // separator; a difficulty that is letters, empty, a decimal, negative, 100 or too long for an
    // int. After those come fields holding NUL, other control bytes, a C1 control or malformed
    // UTF-8.
    for (const std::string& bad : std::vector<std::string>{
             "", "a;b;c;d;e;Yes", "a;b;1;d;e;f;yes", "a;b;1;d;e;f;Yes;", "S;P;x;q;e;g;Yes", "S;P;;q;e;g;Yes",
             "S;P;2.5;q;e;g;Yes", "S;P;-1;q;e;g;Yes", "S;P;100;q;e;g;Yes",
             "S;P;99999999999;q;e;g;Yes",                                            // difficulty not 0..99
             std::string("S;P;1;before\0after;e;g;Yes", 27),                         // NUL
             "S;P;1;q;e;g\x01;Yes", "S;P;1;q\x1b[2J;e;g;Yes", "S;P\x7f;1;q;e;g;Yes", // other controls
             "S;P;1;q\xC2\x85;e;g;Yes",                                              // C1 control
             "S;P;1;\xC0\xBB;e;g;Yes", "S;P;1;\xED\xA0\x80;e;g;Yes"}) {              // overlong, surrogate
        // Streaming the line into the failure message shows which input was wrongly accepted.
        EXPECT_FALSE(ADParseResultLine(bad).has_value()) << bad;
    }
}

TEST(StatService, NamesTheProtocolCanCarry) {
    // Each appended sequence is two bytes, so the limit counts characters, not bytes. The 128-byte
    // name passes, while 65 one-byte letters or 64 characters plus one more fail.
    std::string longest;
    for (int i = 0; i < 64; ++i) {
        longest += "\xC3\xA5"; // 64 characters, 128 bytes
    }
    for (const std::string& good :
         std::vector<std::string>{"Kari", "\xC3\x85se Nordmann", "O'Brien", std::string(64, 'a'), longest,
                                  "\xD9\x85\xD8\xB1\xDB\x8C\xD9\x85" /* Arabic script */}) {
        EXPECT_TRUE(ADStatService::ValidName(good)) << good;
    }
    // The refused names are: empty or too long; containing a separator the protocol uses (',' ';'
    // '|' newline NUL); bytes that are not valid UTF-8; direction controls; only blank or
    // invisible characters; a decomposed form; a C1 control.
    for (const std::string& bad : std::vector<std::string>{std::string(),
                                                           std::string(65, 'a'),
                                                           longest + "a",
                                                           "a,b",
                                                           "a;b",
                                                           "a|b",
                                                           "a\nb",
                                                           std::string("a\0b", 3),
                                                           "\xC5se" /* not UTF-8 */,
                                                           "\xC0\xC1" /* overlong */,
                                                           "Ka\xC1\xB2i" /* overlong 'r' */,
                                                           "\xED\xA0\x80" /* surrogate */,
                                                           "Kari\xE2\x80\xAE"
                                                           "alO" /* right-to-left override */,
                                                           "\xE2\x81\xA6Kari" /* isolate */,
                                                           "Kari\xE2\x80\x8F" /* right-to-left mark */,
                                                           "   ",
                                                           "\t",
                                                           "\xC2\xA0\xC2\xA0" /* no-break spaces */,
                                                           "\xE2\x80\x8B" /* zero width space */,
                                                           "A\xCC\x8Ase" /* decomposed, not NFC */,
                                                           "Kari\xC2\x85" /* C1 control */}) {
        EXPECT_FALSE(ADStatService::ValidName(bad)) << bad;
    }
}

TEST(CsvExport, OneRowPerAnswerOldestFirstAndNoFormulas) {
    EXPECT_EQ(ADCsvField("plain"), "plain");
    // A comma forces quoting, and inner quotes are doubled. A leading '=' gets an apostrophe. A
    // leading '-' is left alone on the number -5 but gets the apostrophe on "-cmd".
    EXPECT_EQ(ADCsvField("|0,75"), "\"|0,75\"");
    EXPECT_EQ(ADCsvField("say \"hi\""), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(ADCsvField("=SUM(A1)"), "'=SUM(A1)");
    EXPECT_EQ(ADCsvField("-5"), "-5");
    EXPECT_EQ(ADCsvField("-cmd"), "'-cmd");
    std::ostringstream out;
    // The rows are given newest first (Ola at 200, Kari at 100) and must come out oldest first.
    ADWriteAnswersCsv({{"Ola", 200, "Geo", "G", 3, "q2", "e", "g", false},
                       {"Kari", 100, "Frac", "F", 1, "q1", "1", "1", true}},
                      out);
    std::istringstream lines(out.str());
    std::string header, first, second;
    // getline splits on '\n' only, so every line keeps the '\r' of its CRLF ending, as the
    // expected strings show.
    std::getline(lines, header);
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_EQ(header, "pupil,time,problem set,problem,difficulty,question,expected,given,right\r");
    // The time column between pupil and problem set is not compared. Each row is checked by its
    // start and by its last 21 and 19 characters.
    EXPECT_EQ(first.substr(0, 5), "Kari,");
    EXPECT_EQ(first.substr(first.size() - 21), ",Frac,F,1,q1,1,1,Yes\r");
    EXPECT_EQ(second.substr(second.size() - 19), ",Geo,G,3,q2,e,g,No\r");
}

TEST(ReportForms, FieldsAndDates) {
    const auto fields = ADFormFields("name=L%C3%A6rer+A&password=p%26w%3D&name=second&empty=&flag");
    // The first "name" wins over the later "name=second". '+' decodes to a space, and each %XX
    // decodes to one byte.
    EXPECT_EQ(fields.at("name"), "L\xC3\xA6rer A");
    EXPECT_EQ(fields.at("password"), "p&w=");
    EXPECT_EQ(fields.at("empty"), "");
    EXPECT_EQ(fields.at("flag"), "");
    // Malformed escapes, a bad hex pair and a cut-off '%4', are kept literally instead of failing
    // the whole field.
    EXPECT_EQ(ADFormFields("a=%zz%4").at("a"), "%zz%4");
    // A space encodes as %20, not '+'. '&' is escaped, so the value cannot split a query.
    EXPECT_EQ(ADUrlEncode("\xC3\x85se & Ola"), "%C3%85se%20%26%20Ola");

    int64_t seconds = 0;
    EXPECT_TRUE(ADParseReportDate("2026-12-12", seconds));
    int64_t next = 0;
    EXPECT_TRUE(ADParseReportDate("2026-12-13", next));
    // Two consecutive dates are 24 * 3600 = 86400 seconds apart.
    EXPECT_EQ(next - seconds, 24 * 3600);
    // The refused dates: empty, month 13, a one-digit month, trailing characters, day 0 and
    // letters.
    for (const char* bad : {"", "2026-13-01", "2026-1-01", "20261201xx", "2026-12-00", "abcd-ef-gh"}) {
        EXPECT_FALSE(ADParseReportDate(bad, seconds)) << bad;
    }
    ADAnswerFilter filter;
    ASSERT_TRUE(ADAnswerFilterOf({"Kari", "2026-12-12", "2026-12-12", 1, ""}, filter));
    EXPECT_EQ(filter.pupil, "Kari");
    // A filter whose from and to are the same date still spans 86400 seconds, so the to date is
    // included to its end.
    EXPECT_EQ(filter.toTime - filter.fromTime, 24 * 3600); // the whole last day counts
}

TEST(ReportForms, MultipartFieldsAndFiles) {
    const std::string body =
        "--XyZ\r\nContent-Disposition: form-data; name=\"form\"\r\n\r\ntoken\r\n"
        "--XyZ\r\nContent-Disposition: form-data; name=\"csv\"; filename=\"name.csv\"\r\n"
        "Content-Type: text/csv\r\n\r\nKari;pw\r\nOla\r\n--XyZ--\r\n";
    const auto fields = ADMultipartFields(body, "multipart/form-data; boundary=XyZ");
    EXPECT_EQ(fields.at("form"), "token");
    // The CRLF before the closing boundary is not part of the value, but the CRLF between the
    // file's lines is kept.
    EXPECT_EQ(fields.at("csv"), "Kari;pw\r\nOla"); // the file's lines, its name not a field
    EXPECT_EQ(fields.count("name.csv"), 0u);
    // A quoted boundary parameter is accepted as well as a bare one.
    EXPECT_TRUE(ADMultipartFields(body, "multipart/form-data; boundary=\"XyZ\"").count("csv"));
    // A content type that is not multipart, or one that has no boundary or an empty one, yields an
    // empty map.
    for (const char* type : {"text/plain", "multipart/form-data", "multipart/form-data; boundary="}) {
        EXPECT_TRUE(ADMultipartFields(body, type).empty()) << type;
    }
    // A body cut off inside a part header yields nothing at all rather than a partial map.
    EXPECT_TRUE(ADMultipartFields("--XyZ\r\nContent-Disposition: form-data; name=\"cut",
                                  "multipart/form-data; boundary=XyZ")
                    .empty());
}

TEST(ReportTexts, LanguageNumbersDatesAndAnswers) {
    struct Case {
        const char* chosen;
        const char* accept;
        ADReportLanguage language;
    };
    // The cases give these rules. A chosen "en" or "nb" wins over the header, and an unknown
    // choice like "xx" falls back to it. In the header the first supported language decides
    // ("de-DE, nn" gives Norwegian, "fr, en-GB" gives English). "NO" in capitals still counts, and
    // nothing at all gives English.
    for (const Case& c :
         {Case{"", "", ADReportLanguage::ENGLISH}, Case{"", "nb-NO,nb;q=0.9", ADReportLanguage::NORWEGIAN},
          Case{"", "de-DE, nn;q=0.8", ADReportLanguage::NORWEGIAN},
          Case{"", "NO", ADReportLanguage::NORWEGIAN}, Case{"", "fr, en-GB", ADReportLanguage::ENGLISH},
          Case{"en", "nb", ADReportLanguage::ENGLISH}, Case{"nb", "", ADReportLanguage::NORWEGIAN},
          Case{"xx", "nb", ADReportLanguage::NORWEGIAN}}) {
        EXPECT_EQ(ADReportTexts::Choose(c.chosen, c.accept), c.language) << c.chosen << " / " << c.accept;
    }
    const ADReportTexts english(ADReportLanguage::ENGLISH);
    const ADReportTexts norwegian(ADReportLanguage::NORWEGIAN);
    // Percentages get one decimal: 1/8 is 12.5 and 2/3 = 66.66... shows as 66.7. The Norwegian
    // form uses a decimal comma and a no-break space before '%'. Zero of zero shows "-" instead of
    // dividing.
    EXPECT_EQ(english.Percent(1, 8), "12.5%");
    EXPECT_EQ(norwegian.Percent(1, 8), "12,5\u00a0%");
    EXPECT_EQ(norwegian.Percent(2, 3), "66,7\u00a0%");
    EXPECT_EQ(english.Percent(0, 0), "-");
    // Values are escaped into the text; a key missing from the table shows as itself.
    EXPECT_EQ(english.Html("pupilTitle", {"<b>Kari</b>"}), "Pupil &lt;b&gt;Kari&lt;/b&gt;");
    EXPECT_EQ(norwegian.Plain("moved", {"3", "5A", "6A"}), "3 elever flyttet fra klasse 5A til klasse 6A.");
    EXPECT_EQ(english.Plain("noSuchKey"), "noSuchKey");

    // The time zone is saved and forced to UTC so that Time gives fixed text. tzset is needed
    // after each change for the C library to see it.
    const char* zone = std::getenv("TZ");
    const std::string before = zone != nullptr ? zone : "";
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(english.Time(1797170700), "13 Dec 2026 14:05");
    EXPECT_EQ(norwegian.Time(1797170700), "13.12.2026 kl. 14:05");
    // An unset TZ is restored by unsetting it, not by setting it to an empty string.
    zone != nullptr ? setenv("TZ", before.c_str(), 1) : unsetenv("TZ");
    tzset();

    // A leading '|' is dropped and each later '|' becomes "; ". The "PlusMinus" prefix becomes "±
    // ". "|" alone is empty, and text without '|' is unchanged.
    for (const auto& [stored, shown] :
         std::vector<std::pair<std::string, std::string>>{{"|120", "120"},
                                                          {"|2,5 cm", "2,5 cm"},
                                                          {"|7|8", "7; 8"},
                                                          {"PlusMinus|3", "± 3"},
                                                          {"", ""},
                                                          {"|", ""},
                                                          {"plain", "plain"}}) {
        EXPECT_EQ(ADReportTexts::ShownAnswer(stored), shown) << stored;
    }
}

TEST(StatLog, LinesOfThreadsWritingAtOnceStayWhole) {
    char path[] = "/tmp/vollo-log-XXXXXX";
    // mkstemp fills in the XXXXXX and returns an open descriptor, or -1 on failure.
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    ADLog::SetDescriptor(fd);
    constexpr int kThreads = 8;
    constexpr int kLines = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) {
                // Each thread writes 200 lines of 5000 copies of its own letter, so mixed output
                // would show up as a line with two letters.
                ADLog::Line(
                    std::string(5000, static_cast<char>('a' + t))); // longer than a pipe takes at once
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Logging goes back to stderr before the descriptor is closed, so no later log line is written
    // to a closed descriptor.
    ADLog::SetDescriptor(STDERR_FILENO);
    close(fd);
    std::ifstream log(path);
    std::string line;
    int lines = 0;
    // Every line must be the prefix plus 5000 copies of one letter, with find_first_not_of finding
    // no other byte. The count of 8 * 200 = 1600 shows no line was lost or split in two.
    while (std::getline(log, line)) {
        ++lines;
        const std::string prefix = "vollo-statserver: ";
        ASSERT_EQ(line.size(), prefix.size() + 5000);
        ASSERT_EQ(line.substr(0, prefix.size()), prefix);
        ASSERT_EQ(line.find_first_not_of(line[prefix.size()], prefix.size()), std::string::npos);
    }
    EXPECT_EQ(lines, kThreads * kLines);
    unlink(path);
}
