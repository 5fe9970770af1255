#pragma once
// The teachers' report as plain server-rendered HTML in the teacher's language: the page frame (header,
// navigation, language switch), the log-in form, and the report: the pupils with their progress, who
// needs help first, a bar chart of right and wrong answers per problem set and the answers
// themselves, filtered by pupil, class and date.
#include <cstdint>
#include <string>
#include <vector>

#include "ADReportTexts.h"
#include "ADStatStorage.h"

struct ADReportFilter {
    std::string pupil;       // empty: all pupils
    std::string from;        // YYYY-MM-DD, local time, inclusive; empty: no lower end
    std::string to;          // YYYY-MM-DD, inclusive; empty: no upper end
    int64_t page = 1;        // pages of kReportRows answers, 1 the newest
    std::string className{}; // the pupils shown; empty: every class
};

// What every page of a logged-in teacher carries.
struct ADPageFrame {
    const ADReportTexts& texts;
    std::string teacher;   // empty: not logged in (the log-in page)
    std::string formToken; // for every form that changes something
    std::string here;      // this page's path and query, where the language switch comes back to
    int64_t keepDays = 0;  // how long answers are kept, told on the report
};

// Midnight (local time) starting the day of text "YYYY-MM-DD" in seconds since 1970; false when the
// text is not such a date.
bool ADParseReportDate(const std::string& text, int64_t& seconds);
// The storage filter of a report filter; false when a date is malformed.
bool ADAnswerFilterOf(const ADReportFilter& report, ADAnswerFilter& filter);

std::string ADHtmlEscape(const std::string& text);
// A whole page: the frame around body, titled title (HTML-escaped here).
std::string ADPageHtml(const ADPageFrame& frame, const std::string& title, const std::string& body);
// The hidden field with the frame's form token, for a form that changes something.
std::string ADFormTokenField(const ADPageFrame& frame);
std::string ADReportLoginPage(const ADPageFrame& frame, const std::string& error);
// A horizontal bar per problem set, right answers and wrong ones, with a table of the same counts
// for screen readers.
std::string ADSetChart(const ADReportTexts& texts, const std::vector<ADSetCount>& counts);
// The problems most often wrong, and right and wrong per week (progress over time), as tables.
std::string ADMostWrongTable(const ADReportTexts& texts, const std::vector<ADProblemCount>& counts);
std::string ADWeeksTable(const ADReportTexts& texts, const std::vector<ADWeekCount>& weeks);
// What a selection of answers shows besides its rows: counts per set, most wrong, per week.
struct ADReportCounts {
    std::vector<ADSetCount> sets;
    std::vector<ADProblemCount> mostWrong;
    std::vector<ADWeekCount> weeks;
};
// newestPage: the filter's page of answers, newest first (at most kReportRows); counts: right and
// wrong answers per problem set of the whole selection, for the chart and the number of pages.
std::string ADReportPage(const ADPageFrame& frame, const std::vector<ADPupilRow>& pupils,
                         const std::vector<ADAnswerRow>& newestPage, const ADReportCounts& counts,
                         const ADReportFilter& filter, const std::string& error);
// The counts of a selection, each made by the database.
ADReportCounts ADReportCountsOf(ADStatStorage& storage, const ADAnswerFilter& filter);
// The report of a logged-in teacher: asks the storage for one page of answers and for the counts, so
// that neither time nor memory grows with the number of stored answers beyond what the database does.
std::string ADReportFor(ADStatStorage& storage, const ADPageFrame& frame, ADReportFilter filter);
std::string ADReportStyle();

constexpr size_t kReportRows = 500;
// A pupil is among those who need help first with at least this many answers.
constexpr int64_t kHelpMinimumAnswers = 5;
constexpr size_t kHelpListLength = 5;
constexpr int64_t kMostWrongLength = 10;
