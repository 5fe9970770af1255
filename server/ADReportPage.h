#pragma once
// The teachers' report as plain server-rendered HTML: the log-in form, and the pupils with their
// progress, a bar chart of right and wrong answers per problem set and the answers themselves,
// filtered by pupil and date.
#include <cstdint>
#include <string>
#include <vector>

#include "ADStatStorage.h"

struct ADReportFilter {
    std::string pupil; // empty: all pupils
    std::string from;  // YYYY-MM-DD, local time, inclusive; empty: no lower end
    std::string to;    // YYYY-MM-DD, inclusive; empty: no upper end
    int64_t page = 1;  // pages of kReportRows answers, 1 the newest
};

// Midnight (local time) starting the day of text "YYYY-MM-DD" in seconds since 1970; false when the
// text is not such a date.
bool ADParseReportDate(const std::string& text, int64_t& seconds);
// The storage filter of a report filter; false when a date is malformed.
bool ADAnswerFilterOf(const ADReportFilter& report, ADAnswerFilter& filter);

std::string ADHtmlEscape(const std::string& text);
std::string ADReportLoginPage(const std::string& error);
// newestPage: the filter's page of answers, newest first (at most kReportRows); counts: right and
// wrong answers per problem set of the whole selection, for the chart and the number of pages.
std::string ADReportPage(const std::vector<ADPupilRow>& pupils, const std::vector<ADAnswerRow>& newestPage,
                         const std::vector<ADSetCount>& counts, const ADReportFilter& filter,
                         const std::string& error);
// The report of a logged-in teacher: asks the storage for one page of answers and for the counts, so
// that neither time nor memory grows with the number of stored answers beyond what the database does.
std::string ADReportFor(ADStatStorage& storage, ADReportFilter filter);
std::string ADReportStyle();

constexpr size_t kReportRows = 500;
