/*
 * Renders the teachers' report pages as HTML strings built by concatenation, and parses the
 * report's date filter. ADReportFor turns an ADReportFilter into an ADAnswerFilter, dropping both
 * dates when either is malformed. It asks ADStatStorage first for the counts of the whole
 * selection and then for one page of answers, and hands both to ADReportPage. ADReportPage joins
 * the filter form, the pupil table, the help list, the set chart, the week table, the most-wrong
 * table and the answers table, then wraps them with ADPageHtml. Text from storage or the user
 * passes through ADHtmlEscape or ADReportTexts::Html before it enters the markup, and URL values
 * are passed through ADUrlEncode and then escaped as attributes.
 */
#include "ADReportPage.h"

#include <algorithm>
#include <ctime>

#include "ADFormFields.h"

namespace {
// A table that scrolls sideways on a narrow screen, reachable by keyboard.
std::string Scrolling(const std::string& label, const std::string& table) {
    // The label goes into the attribute as given, so callers pass text that is already escaped
    // (the output of t.Html). The tabindex makes the region focusable, so keyboard users can
    // scroll it, and the stylesheet gives .scroll its sideways overflow and a focus outline.
    return "<div class=\"scroll\" role=\"region\" tabindex=\"0\" aria-label=\"" + label + "\">" + table +
           "</div>\n";
}

// Plain decimal digits with no grouping, so a count can go into markup or an attribute without
// escaping.
std::string Number(int64_t value) {
    return std::to_string(value);
}

// The most answers of one bar (at least 1), which the bars are scaled to.
template <typename Counts> int64_t Largest(const Counts& counts) {
    // Starting at 1 instead of 0 keeps the divisor of the bar widths nonzero when every count is
    // zero. For example, {3 right, 1 wrong} and {0, 0} give 4.
    int64_t largest = 1;
    for (const auto& count : counts) {
        // Works for any element with right and wrong members; here those are ADSetCount and
        // ADWeekCount.
        largest = std::max(largest, count.right + count.wrong);
    }
    return largest;
}

// A link to another page of the same selection.
std::string PageLink(const ADReportFilter& filter, int64_t page, const std::string& label) {
    // Carries pupil, class and both dates exactly as they came, so the linked page repeats the
    // selection and only the page number changes. Each value is URL-encoded, and the whole href is
    // then HTML-escaped because a bare & is not allowed inside the attribute.
    const std::string href = "/report?pupil=" + ADUrlEncode(filter.pupil) +
                             "&class=" + ADUrlEncode(filter.className) + "&from=" + ADUrlEncode(filter.from) +
                             "&to=" + ADUrlEncode(filter.to) + "&page=" + std::to_string(page);
    // The label is inserted unescaped, so callers pass the output of t.Html.
    return "<a href=\"" + ADHtmlEscape(href) + "\">" + label + "</a>";
}

// Links to the other of the two languages. The back parameter carries frame.here, the path to
// return to. lang and hreflang name the target language because the switchTo text is written in
// that language: the English entry reads in Norwegian, and the reverse.
std::string LanguageLink(const ADPageFrame& frame) {
    const ADReportLanguage other = frame.texts.Other();
    const std::string code = ADReportTexts::Code(other);
    const std::string href = "/report/language?to=" + code + "&back=" + ADUrlEncode(frame.here);
    return "<a class=\"language\" href=\"" + ADHtmlEscape(href) + "\" lang=\"" + code + "\" hreflang=\"" +
           code + "\">" + frame.texts.Html("switchTo") + "</a>";
}

// The pupils of the chosen class (all with no class chosen).
std::vector<ADPupilRow> OfClass(const std::vector<ADPupilRow>& pupils, const std::string& className) {
    // Copies the matching pupils and keeps their order, so the table shows them in the order
    // storage gave.
    std::vector<ADPupilRow> chosen;
    for (const ADPupilRow& pupil : pupils) {
        if (className.empty() || pupil.className == className) {
            chosen.push_back(pupil);
        }
    }
    return chosen;
}

// Distinct class names of the pupils, skipping pupils without a class. Duplicates are found by a
// linear search of the names collected so far.
std::vector<std::string> ClassesOf(const std::vector<ADPupilRow>& pupils) {
    std::vector<std::string> classes;
    for (const ADPupilRow& pupil : pupils) {
        if (!pupil.className.empty() &&
            std::find(classes.begin(), classes.end(), pupil.className) == classes.end()) {
            classes.push_back(pupil.className);
        }
    }
    // Sorts with std::string's byte-wise order, so "10A" comes before "5A".
    std::sort(classes.begin(), classes.end());
    return classes;
}

// One row per pupil with seven columns. The name links to the report filtered to that pupil.
std::string PupilsTable(const ADReportTexts& t, const std::vector<ADPupilRow>& pupils) {
    std::string table =
        "<table class=\"pupils\"><caption>" + t.Html("pupils") + "</caption><thead><tr><th scope=\"col\">" +
        t.Html("pupil") + "</th><th scope=\"col\">" + t.Html("class") + "</th><th scope=\"col\">" +
        t.Html("points") + "</th><th scope=\"col\">" + t.Html("map") + "</th><th scope=\"col\">" +
        t.Html("answers") + "</th><th scope=\"col\">" + t.Html("right") + "</th><th scope=\"col\">" +
        t.Html("share") + "</th></tr></thead><tbody>\n";
    for (const ADPupilRow& pupil : pupils) {
        table += "<tr><td><a href=\"/report?pupil=" + ADUrlEncode(pupil.name) + "\">" +
                 ADHtmlEscape(pupil.name) + "</a></td><td>" + ADHtmlEscape(pupil.className) +
                 "</td><td class=\"n\">" + Number(pupil.points) + "</td><td class=\"n\">" +
                 Number(pupil.mapNumber) + "</td><td class=\"n\">" + Number(pupil.answers) +
                 "</td><td class=\"n\">" + Number(pupil.rightAnswers) + "</td><td class=\"n\">" +
                 ADHtmlEscape(t.Percent(pupil.rightAnswers, pupil.answers)) + "</td></tr>\n";
    }
    // The colspan of 7 has to match the seven header cells above.
    if (pupils.empty()) {
        table += "<tr><td colspan=\"7\" class=\"empty\">" + t.Html("noPupils") + "</td></tr>\n";
    }
    return table + "</tbody></table>";
}

// The pupils with the lowest share of right answers, among those with enough answers to tell.
std::string NeedHelp(const ADReportTexts& t, std::vector<ADPupilRow> pupils) {
    // pupils is taken by value so this function can filter and sort its own copy. Pupils with
    // fewer than kHelpMinimumAnswers answers are dropped because their share says little.
    pupils.erase(std::remove_if(pupils.begin(), pupils.end(),
                                [](const ADPupilRow& p) { return p.answers < kHelpMinimumAnswers; }),
                 pupils.end());
    // Compares the shares by cross-multiplying instead of dividing. After the filter every answers
    // count is at least 5, so both factors are positive and the order of the fractions is kept.
    // For example, 2/5 against 3/6 gives 12 < 15, so 2/5 comes first. stable_sort keeps the
    // storage order of equal shares, such as 1/5 and 2/10.
    std::stable_sort(pupils.begin(), pupils.end(), [](const ADPupilRow& a, const ADPupilRow& b) {
        return a.rightAnswers * b.answers < b.rightAnswers * a.answers;
    });
    std::string body = "<section aria-labelledby=\"help\"><h2 id=\"help\">" + t.Html("needHelp") +
                       "</h2>\n<p>" + t.Html("needHelpNote", {Number(kHelpMinimumAnswers)}) + "</p>\n";
    // Every pupil was filtered out, or no pupils were given.
    if (pupils.empty()) {
        return body + "<p class=\"empty\">" + t.Html("noneNeedHelp") + "</p></section>\n";
    }
    body += "<ol class=\"help\">";
    // Lists only the kHelpListLength lowest shares, even when more pupils qualify.
    for (size_t i = 0; i < pupils.size() && i < kHelpListLength; ++i) {
        body += "<li><a href=\"/report/pupil?name=" + ADUrlEncode(pupils[i].name) + "\">" +
                ADHtmlEscape(pupils[i].name) +
                "</a>: " + ADHtmlEscape(t.Percent(pupils[i].rightAnswers, pupils[i].answers)) + " (" +
                Number(pupils[i].rightAnswers) + " / " + Number(pupils[i].answers) + ")</li>";
    }
    return body + "</ol></section>\n";
}

// A GET form, so the selection lives in the URL that PageLink and the CSV link rebuild. The pupil
// list offers all pupils passed in, not only those of the chosen class. An option without a value
// attribute submits its text, which the browser decodes from the escaped name. The current choice
// is marked by exact string match, and the empty-valued first option means all pupils.
std::string FilterForm(const ADReportTexts& t, const std::vector<ADPupilRow>& pupils,
                       const ADReportFilter& filter) {
    std::string form = "<form class=\"filter\" method=\"get\" action=\"/report\"><fieldset><legend>" +
                       t.Html("filter") + "</legend><label>" + t.Html("pupil") +
                       " <select name=\"pupil\"><option value=\"\">" + t.Html("allPupils") + "</option>";
    for (const ADPupilRow& pupil : pupils) {
        form += "<option" + std::string(pupil.name == filter.pupil ? " selected" : "") + ">" +
                ADHtmlEscape(pupil.name) + "</option>";
    }
    form += "</select></label><label>" + t.Html("class") + " <select name=\"class\"><option value=\"\">" +
            t.Html("allClasses") + "</option>";
    // Classes come from the pupils, so a class with no pupil is never offered.
    for (const std::string& className : ClassesOf(pupils)) {
        form += "<option" + std::string(className == filter.className ? " selected" : "") + ">" +
                ADHtmlEscape(className) + "</option>";
    }
    // The date inputs echo the filter's text. After a date error ADReportFor has already cleared
    // both dates, so the inputs come back empty.
    return form + "</select></label><label>" + t.Html("from") +
           " <input type=\"date\" name=\"from\" value=\"" + ADHtmlEscape(filter.from) + "\"></label><label>" +
           t.Html("to") + " <input type=\"date\" name=\"to\" value=\"" + ADHtmlEscape(filter.to) +
           "\"></label><button type=\"submit\">" + t.Html("show") + "</button></fieldset></form>\n";
}

// Nine header cells from the text keys. Rows stop at kReportRows even if a longer vector is
// passed.
std::string AnswersTable(const ADReportTexts& t, const std::vector<ADAnswerRow>& newestPage) {
    std::string table = "<table class=\"answers\"><caption>" + t.Html("answers") + "</caption><thead><tr>";
    for (const char* key : {"time", "pupil", "problemSet", "problem", "difficulty", "question", "expected",
                            "given", "result"}) {
        table += "<th scope=\"col\">" + t.Html(key) + "</th>";
    }
    table += "</tr></thead><tbody>\n";
    for (size_t i = 0; i < newestPage.size() && i < kReportRows; ++i) {
        const ADAnswerRow& answer = newestPage[i];
        // The time is shown in the server's local time through t.Time. Expected and given answers
        // go through ShownAnswer. The yes or no class colours the result cell.
        table += "<tr><td>" + ADHtmlEscape(t.Time(answer.time)) + "</td><td>" + ADHtmlEscape(answer.pupil) +
                 "</td><td>" + ADHtmlEscape(answer.problemSet) + "</td><td>" + ADHtmlEscape(answer.problem) +
                 "</td><td class=\"n\">" + Number(answer.difficulty) + "</td><td>" +
                 ADHtmlEscape(answer.question) + "</td><td>" +
                 ADHtmlEscape(ADReportTexts::ShownAnswer(answer.expected)) + "</td><td>" +
                 ADHtmlEscape(ADReportTexts::ShownAnswer(answer.given)) + "</td><td class=\"" +
                 (answer.right ? "yes\">" + t.Html("rightWord") : "no\">" + t.Html("wrongWord")) +
                 "</td></tr>\n";
    }
    return table + "</tbody></table>";
}

// The total is summed from the per-set counts of the whole selection, not from the page, so it
// counts every answer the filter matches. first is the zero-based index of this page's first row.
// For example, with 1200 answers, page 3 has first = 1000, shows 200 rows, reads "1001 to 1200 of
// 1200", and gets only a newer link.
std::string Paging(const ADReportTexts& t, const ADReportFilter& filter, size_t shownRows,
                   const std::vector<ADSetCount>& counts) {
    int64_t total = 0;
    for (const ADSetCount& count : counts) {
        total += count.right + count.wrong;
    }
    const int64_t first = (filter.page - 1) * static_cast<int64_t>(kReportRows);
    // No navigation appears when everything fits on the first page. A page beyond the end still
    // gets navigation, with the pageEmpty text and a newer link.
    if (total <= static_cast<int64_t>(kReportRows) && filter.page <= 1) {
        return "";
    }
    std::string line = "<nav class=\"more\" aria-label=\"" + t.Html("answers") + "\"><p>";
    if (filter.page > 1) {
        line += PageLink(filter, filter.page - 1, t.Html("newer")) + " · ";
    }
    // Clamped to the number of rows AnswersTable actually draws.
    const auto shown = static_cast<int64_t>(std::min(shownRows, kReportRows));
    line += shown == 0 ? t.Html("pageEmpty", {Number(total)})
                       : t.Html("pageRange", {Number(first + 1), Number(first + shown), Number(total)});
    // An older link appears only when rows remain after this page: 1000 + 500 < 1200 fails on page
    // 3 above.
    if (first + static_cast<int64_t>(kReportRows) < total) {
        line += " · " + PageLink(filter, filter.page + 1, t.Html("older"));
    }
    return line + "</p></nav>\n";
}
} // namespace

// Replaces the five characters that matter in element text and quoted attributes. Every other
// byte, including UTF-8 sequences, is copied unchanged, so the input size is a lower bound for the
// reserve.
std::string ADHtmlEscape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Checks the shape first: exactly ten characters, dashes at positions 4 and 7, and digits
// everywhere else. After that, the stoi calls below only ever see digits.
bool ADParseReportDate(const std::string& text, int64_t& seconds) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return false;
    }
    for (const size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    std::tm parts{};
    parts.tm_year = std::stoi(text.substr(0, 4)) - 1900;
    parts.tm_mon = std::stoi(text.substr(5, 2)) - 1;
    parts.tm_mday = std::stoi(text.substr(8, 2));
    // -1 lets mktime decide whether daylight saving applies, so the result is local midnight in
    // summer and in winter.
    parts.tm_isdst = -1;
    // Only month 1 to 12 and day 1 to 31 are checked. mktime normalises a day past the month's
    // end, so 2023-02-31 becomes 3 March.
    if (parts.tm_mon < 0 || parts.tm_mon > 11 || parts.tm_mday < 1 || parts.tm_mday > 31) {
        return false;
    }
    // mktime reads the fields as local time and returns -1 when the date cannot be represented.
    const std::time_t time = std::mktime(&parts);
    if (time == static_cast<std::time_t>(-1)) {
        return false;
    }
    seconds = static_cast<int64_t>(time);
    return true;
}

// Resets the output first, so nothing from an earlier use survives, including limit and offset. An
// empty date leaves its bound at the value-initialised default. On false the output is only partly
// filled.
bool ADAnswerFilterOf(const ADReportFilter& report, ADAnswerFilter& filter) {
    filter = {};
    filter.pupil = report.pupil;
    filter.className = report.className;
    if (!report.from.empty() && !ADParseReportDate(report.from, filter.fromTime)) {
        return false;
    }
    if (!report.to.empty()) {
        if (!ADParseReportDate(report.to, filter.toTime)) {
            return false;
        }
        // Moves the upper end 24 hours past the midnight that starts the "to" day, so 2024-05-10
        // reaches to the midnight that starts 2024-05-11.
        filter.toTime += 24 * 3600; // the whole last day
    }
    return true;
}

// The lang attribute follows the language of the texts. The title is escaped here for both the
// head and the h1, so callers pass plain text.
std::string ADPageHtml(const ADPageFrame& frame, const std::string& title, const std::string& body) {
    const ADReportTexts& t = frame.texts;
    std::string page = "<!DOCTYPE html>\n<html lang=\"" + std::string(ADReportTexts::Code(t.Language())) +
                       "\"><head><meta charset=\"utf-8\">"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                       "<title>" +
                       ADHtmlEscape(title) +
                       " · Vollo</title><link rel=\"stylesheet\" href=\"/report/style.css\">"
                       "</head><body>\n<header><p class=\"site\">" +
                       t.Html("site") + "</p>" + LanguageLink(frame);
    // The navigation and the log-out form appear only with a teacher, which excludes the log-in
    // page. Log-out is a POST carrying the form token, and the teacher's name is escaped as an
    // Html value.
    if (!frame.teacher.empty()) {
        page += "<nav aria-label=\"" + t.Html("mainNav") + "\"><ul><li><a href=\"/report\">" +
                t.Html("navReport") + "</a></li><li><a href=\"/report/pupils\">" + t.Html("navPupils") +
                "</a></li><li><a href=\"/report/data\">" + t.Html("navData") +
                "</a></li></ul></nav>"
                "<form class=\"logout\" method=\"post\" action=\"/report/logout\"><span>" +
                t.Html("loggedInAs", {frame.teacher}) + "</span> " + ADFormTokenField(frame) +
                "<button type=\"submit\">" + t.Html("logout") + "</button></form>";
    }
    return page + "</header>\n<main>\n<h1>" + ADHtmlEscape(title) + "</h1>\n" + body +
           "</main></body></html>\n";
}

// The token is escaped into the attribute value.
std::string ADFormTokenField(const ADPageFrame& frame) {
    return "<input type=\"hidden\" name=\"form\" value=\"" + ADHtmlEscape(frame.formToken) + "\">";
}

// The error text is escaped and announced as an alert. The maxlength limits of 64 and 128 are
// applied by the browser; only the name field is required.
std::string ADReportLoginPage(const ADPageFrame& frame, const std::string& error) {
    const ADReportTexts& t = frame.texts;
    std::string body = "<section class=\"login\">\n";
    if (!error.empty()) {
        body += "<p class=\"error\" role=\"alert\">" + ADHtmlEscape(error) + "</p>\n";
    }
    body += "<form method=\"post\" action=\"/report/login\"><label>" + t.Html("name") +
            " <input name=\"name\" autocomplete=\"username\" required maxlength=\"64\"></label><label>" +
            t.Html("password") +
            " <input name=\"password\" type=\"password\" autocomplete=\"current-password\" maxlength=\"128\">"
            "</label><button type=\"submit\">" +
            t.Html("login") + "</button></form></section>\n";
    // Uses Plain because ADPageHtml escapes the title itself; Html here would escape it twice.
    return ADPageHtml(frame, t.Plain("loginTitle"), body);
}

// The SVG is 160 units for labels, up to 480 for bars and 110 for the count text after the longest
// bar. Its height is 28 per set plus 30 for the legend, so three sets give 114.
std::string ADSetChart(const ADReportTexts& t, const std::vector<ADSetCount>& counts) {
    if (counts.empty()) {
        return "<p class=\"empty\">" + t.Html("noAnswers") + "</p>\n";
    }
    // Bars are scaled so the set with the largest right + wrong spans the full 480. For example,
    // with a largest total of 40, a set with 30 right and 10 wrong gets 360 and 120.
    const int64_t largest = Largest(counts);
    constexpr int kLabel = 160;
    constexpr int kBar = 480;
    constexpr int kRow = 28;
    const int height = static_cast<int>(counts.size()) * kRow + 30;
    // The picture is for the eye; the table below it says the same for everyone.
    std::string svg = "<svg class=\"chart\" aria-hidden=\"true\" viewBox=\"0 0 " +
                      Number(kLabel + kBar + 110) + " " + Number(height) + "\" width=\"" +
                      Number(kLabel + kBar + 110) + "\" height=\"" + Number(height) +
                      "\" xmlns=\"http://www.w3.org/2000/svg\">\n";
    std::string table =
        "<table class=\"sets\"><caption>" + t.Html("chartTitle") + "</caption><thead><tr><th scope=\"col\">" +
        t.Html("problemSet") + "</th><th scope=\"col\">" + t.Html("right") + "</th><th scope=\"col\">" +
        t.Html("wrongCount") + "</th><th scope=\"col\">" + t.Html("share") + "</th></tr></thead><tbody>";
    int y = 4;
    for (const ADSetCount& count : counts) {
        // A set stored with an empty name is shown with the noSet text in both the picture and the
        // table.
        const std::string set = count.problemSet.empty() ? t.Plain("noSet") : count.problemSet;
        // Integer division rounds down, so a stacked bar can fall short of its exact width by
        // under a unit per part.
        const int right = static_cast<int>(count.right * kBar / largest);
        const int wrong = static_cast<int>(count.wrong * kBar / largest);
        svg += "<text x=\"0\" y=\"" + Number(y + 15) + "\" class=\"label\">" + ADHtmlEscape(set) + "</text>";
        svg += "<rect class=\"right\" x=\"" + Number(kLabel) + "\" y=\"" + Number(y) + "\" width=\"" +
               Number(right) + "\" height=\"20\"><title>" + t.Html("nRight", {Number(count.right)}) +
               "</title></rect>";
        // The wrong bar starts where the right bar ends, so the two stack into one bar per set.
        svg += "<rect class=\"wrong\" x=\"" + Number(kLabel + right) + "\" y=\"" + Number(y) + "\" width=\"" +
               Number(wrong) + "\" height=\"20\"><title>" + t.Html("nWrong", {Number(count.wrong)}) +
               "</title></rect>";
        svg += "<text x=\"" + Number(kLabel + right + wrong + 6) + "\" y=\"" + Number(y + 15) +
               "\" class=\"count\">" + Number(count.right) + " / " + Number(count.wrong) + "</text>\n";
        table += "<tr><th scope=\"row\">" + ADHtmlEscape(set) + "</th><td class=\"n\">" +
                 Number(count.right) + "</td><td class=\"n\">" + Number(count.wrong) +
                 "</td><td class=\"n\">" + ADHtmlEscape(t.Percent(count.right, count.right + count.wrong)) +
                 "</td></tr>";
        y += kRow;
    }
    // The legend sits below the last row, because y has moved past every set in the loop.
    svg += "<rect class=\"right\" x=\"" + Number(kLabel) + "\" y=\"" + Number(y + 6) +
           "\" width=\"12\" height=\"12\"/><text x=\"" + Number(kLabel + 16) + "\" y=\"" + Number(y + 17) +
           "\" class=\"legend\">" + t.Html("rightWord") + "</text>";
    svg += "<rect class=\"wrong\" x=\"" + Number(kLabel + 90) + "\" y=\"" + Number(y + 6) +
           "\" width=\"12\" height=\"12\"/><text x=\"" + Number(kLabel + 106) + "\" y=\"" + Number(y + 17) +
           "\" class=\"legend\">" + t.Html("wrongWord") + "</text>\n</svg>\n";
    return "<div class=\"chart\">" + svg + "</div>" +
           Scrolling(t.Html("chartTitle"), table + "</tbody></table>");
}

// The note's number is the number of rows, and the rows keep the order storage gave them.
// ADReportCountsOf caps them at kMostWrongLength.
std::string ADMostWrongTable(const ADReportTexts& t, const std::vector<ADProblemCount>& counts) {
    if (counts.empty()) {
        return "<p class=\"empty\">" + t.Html("noneWrong") + "</p>\n";
    }
    std::string table = "<p>" + t.Html("mostWrongNote", {Number(static_cast<int64_t>(counts.size()))}) +
                        "</p><table class=\"wrongest\"><caption>" + t.Html("mostWrong") +
                        "</caption><thead><tr>";
    for (const char* key : {"problemSet", "problem", "question", "wrongCount", "right"}) {
        table += "<th scope=\"col\">" + t.Html(key) + "</th>";
    }
    table += "</tr></thead><tbody>";
    for (const ADProblemCount& count : counts) {
        table += "<tr><td>" + ADHtmlEscape(count.problemSet) + "</td><td class=\"problem\">" +
                 ADHtmlEscape(count.problem) + "</td><td>" + ADHtmlEscape(count.question) +
                 "</td><td class=\"n\">" + Number(count.wrong) + "</td><td class=\"n\">" +
                 Number(count.right) + "</td></tr>";
    }
    return Scrolling(t.Html("mostWrong"), table + "</tbody></table>");
}

// Week bars are scaled to the largest weekly total across 200 pixels, the same way as the set
// chart.
std::string ADWeeksTable(const ADReportTexts& t, const std::vector<ADWeekCount>& weeks) {
    if (weeks.empty()) {
        return "<p class=\"empty\">" + t.Html("noAnswers") + "</p>\n";
    }
    const int64_t largest = Largest(weeks);
    constexpr int64_t kBarWidth = 200;
    std::string table = "<table class=\"weeks\"><caption>" + t.Html("perWeek") + "</caption><thead><tr>";
    for (const char* key : {"week", "right", "wrongCount", "share"}) {
        table += "<th scope=\"col\">" + t.Html(key) + "</th>";
    }
    // An empty header cell, hidden from assistive technology, matches the hidden bar cell of each
    // row.
    table += "<th scope=\"col\" aria-hidden=\"true\"></th></tr></thead><tbody>";
    for (const ADWeekCount& week : weeks) {
        // A bar drawn in the cell's own SVG: the page stays free of inline styles.
        const int64_t right = week.right * kBarWidth / largest;
        const int64_t wrong = week.wrong * kBarWidth / largest;
        // The week start is written as a UTC date through DayUtc, not in local time.
        table += "<tr><th scope=\"row\">" + ADHtmlEscape(t.DayUtc(week.weekStart)) + "</th><td class=\"n\">" +
                 Number(week.right) + "</td><td class=\"n\">" + Number(week.wrong) + "</td><td class=\"n\">" +
                 ADHtmlEscape(t.Percent(week.right, week.right + week.wrong)) +
                 "</td><td aria-hidden=\"true\">" + "<svg class=\"chart\" width=\"" + Number(kBarWidth) +
                 "\" height=\"14\"><rect class=\"right\" width=\"" + Number(right) +
                 "\" height=\"14\"/><rect class=\"wrong\" x=\"" + Number(right) + "\" width=\"" +
                 Number(wrong) + "\" height=\"14\"/></svg></td></tr>";
    }
    return Scrolling(t.Html("perWeek"), table + "</tbody></table>");
}

// Three queries with the same filter. ADReportFor passes it before setting limit and offset, so
// the counts cover the whole selection and not just one page.
ADReportCounts ADReportCountsOf(ADStatStorage& storage, const ADAnswerFilter& filter) {
    return {storage.AnswerCounts(filter), storage.MostWrong(filter, kMostWrongLength),
            storage.CountsPerWeek(filter)};
}

// The pupil table and the help list show only the chosen class, while the filter form lists all
// pupils. A pupil filter does not narrow the pupil table.
std::string ADReportPage(const ADPageFrame& frame, const std::vector<ADPupilRow>& pupils,
                         const std::vector<ADAnswerRow>& newestPage, const ADReportCounts& counts,
                         const ADReportFilter& filter, const std::string& error) {
    const ADReportTexts& t = frame.texts;
    const std::vector<ADPupilRow> shown = OfClass(pupils, filter.className);
    // Zero or fewer keep days means answers are kept until the pupil is removed.
    std::string body =
        "<p class=\"kept\">" +
        (frame.keepDays > 0 ? t.Html("keptDays", {Number(frame.keepDays)}) : t.Html("keptAlways")) + "</p>\n";
    body += FilterForm(t, pupils, filter);
    if (!error.empty()) {
        body += "<p class=\"error\" role=\"alert\">" + ADHtmlEscape(error) + "</p>\n";
    }
    body += "<section aria-labelledby=\"pupils\"><h2 id=\"pupils\">" + t.Html("pupils") +
            (filter.className.empty() ? std::string() : ": " + ADHtmlEscape(filter.className)) + "</h2>\n" +
            Scrolling(t.Html("pupils"), PupilsTable(t, shown)) + "</section>\n";
    body += NeedHelp(t, shown);
    // The heading names the chosen pupil and class, when set.
    body += "<section aria-labelledby=\"sets\"><h2 id=\"sets\">" + t.Html("chartTitle") +
            (filter.pupil.empty() ? std::string() : ": " + ADHtmlEscape(filter.pupil)) +
            (filter.className.empty() ? std::string() : ": " + ADHtmlEscape(filter.className)) + "</h2>\n" +
            ADSetChart(t, counts.sets) + "</section>\n";
    body += "<section aria-labelledby=\"weeks\"><h2 id=\"weeks\">" + t.Html("perWeek") + "</h2>\n" +
            ADWeeksTable(t, counts.weeks) + "</section>\n";
    body += "<section aria-labelledby=\"wrongest\"><h2 id=\"wrongest\">" + t.Html("mostWrong") + "</h2>\n" +
            ADMostWrongTable(t, counts.mostWrong) + "</section>\n";
    // The CSV link repeats the filter without a page number.
    const std::string csv = "/report/answers.csv?pupil=" + ADUrlEncode(filter.pupil) +
                            "&class=" + ADUrlEncode(filter.className) + "&from=" + ADUrlEncode(filter.from) +
                            "&to=" + ADUrlEncode(filter.to);
    // Paging gets the number of rows on this page and the per-set counts from which it sums the
    // total.
    body += "<section aria-labelledby=\"answers\"><h2 id=\"answers\">" + t.Html("answers") +
            "</h2>\n<p><a href=\"" + ADHtmlEscape(csv) + "\" download>" + t.Html("csv") + "</a></p>\n" +
            Scrolling(t.Html("answers"), AnswersTable(t, newestPage)) +
            Paging(t, filter, newestPage.size(), counts.sets) + "</section>\n";
    return ADPageHtml(frame, t.Plain("reportTitle"), body);
}

// The order matters. The counts are taken before limit and offset are set, so they cover the whole
// selection, while Answers gets only one page. For example, page 3 gives an offset of 1000.
std::string ADReportFor(ADStatStorage& storage, const ADPageFrame& frame, ADReportFilter filter) {
    ADAnswerFilter query;
    std::string error;
    // On a malformed date the report shows every date and explains why, instead of failing.
    if (!ADAnswerFilterOf(filter, query)) {
        error = frame.texts.Plain("badDates");
        filter.from.clear();
        filter.to.clear();
        // The result is ignored because with both dates empty the conversion cannot fail.
        ADAnswerFilterOf(filter, query);
    }
    // A page of 0 or below becomes 1 before the offset is derived from it, so the offset is never
    // negative.
    filter.page = std::max<int64_t>(filter.page, 1);
    const ADReportCounts counts = ADReportCountsOf(storage, query);
    query.limit = static_cast<int64_t>(kReportRows);
    query.offset = (filter.page - 1) * query.limit;
    return ADReportPage(frame, storage.Pupils(), storage.Answers(query), counts, filter, error);
}

// The stylesheet that the page head links as /report/style.css. Captions are hidden from sight but
// stay readable to screen readers, .scroll gives tables sideways scrolling, and the chart rects
// take their colours from the right and wrong classes.
std::string ADReportStyle() {
    // Colours keep a contrast of at least 4.5:1 against their background; the system's own fonts only.
    return R"css(body { font-family: "DejaVu Sans", Verdana, sans-serif; margin: 0; color: #1f1f1f; background: #f6f7f9; font-size: 15px; line-height: 1.4; }
a { color: #1a4f80; }
a:focus, button:focus, input:focus, select:focus, textarea:focus, .scroll:focus { outline: 3px solid #c25400; outline-offset: 2px; }
header { background: #234d73; color: #fff; padding: 8px 24px; display: flex; flex-wrap: wrap; align-items: center; gap: 8px 20px; }
header a { color: #fff; }
header .site { margin: 0; font-size: 18px; font-weight: bold; }
header nav ul { list-style: none; margin: 0; padding: 0; display: flex; flex-wrap: wrap; gap: 4px 16px; }
header .logout { margin-left: auto; }
main { padding: 8px 24px 32px; max-width: 1100px; }
h1 { font-size: 22px; margin: 14px 0 8px; }
h2 { font-size: 18px; margin: 22px 0 8px; }
section { margin-bottom: 12px; }
table { border-collapse: collapse; background: #fff; font-size: 14px; }
caption { position: absolute; width: 1px; height: 1px; overflow: hidden; clip: rect(0 0 0 0); white-space: nowrap; }
th, td { border: 1px solid #c9ced4; padding: 5px 8px; text-align: left; vertical-align: top; }
thead th { background: #e6ebf1; }
td.n { text-align: right; }
td.yes { color: #1b6e2f; font-weight: bold; }
td.no { color: #a8231b; font-weight: bold; }
.empty, .more, .kept, .hint { color: #4f5358; }
.error { color: #a8231b; font-weight: bold; }
.notice { background: #fff8d6; border: 1px solid #8a6d00; padding: 8px 12px; }
.scroll { overflow-x: auto; max-width: 100%; }
fieldset { border: 1px solid #c9ced4; background: #fff; padding: 8px 12px; margin: 8px 0; }
legend { font-weight: bold; }
form.filter label { display: inline-block; margin: 4px 14px 4px 0; }
.stack label { display: block; margin: 8px 0 2px; font-weight: bold; }
.stack input, .stack select, .stack textarea, form.filter select, form.filter input { font: inherit; min-height: 34px; box-sizing: border-box; }
.stack input:not([type=file]), .stack select { min-width: 14em; }
dl.facts { display: grid; grid-template-columns: max-content 1fr; gap: 4px 16px; }
dl.facts dt { font-weight: bold; }
dl.facts dd { margin: 0; }
textarea { width: 100%; max-width: 520px; box-sizing: border-box; }
.login { background: #fff; border: 1px solid #c9ced4; padding: 16px 24px; max-width: 380px; }
.login label { display: grid; grid-template-columns: 90px 1fr; align-items: center; margin: 8px 0; }
.login input { font: inherit; min-height: 36px; box-sizing: border-box; }
.password { font-family: "DejaVu Sans Mono", monospace; font-size: 18px; background: #fff; padding: 2px 6px; border: 1px solid #8a6d00; }
div.chart svg { max-width: 100%; height: auto; }
.chart rect.right { fill: #2f8443; }
.chart rect.wrong { fill: #c2392e; }
.chart text { font-size: 12px; fill: #1f1f1f; }
button { padding: 6px 14px; font: inherit; min-height: 36px; }
button.danger { background: #a8231b; color: #fff; border: 1px solid #7a1912; }
.actions { display: flex; flex-wrap: wrap; gap: 12px; align-items: center; }
@media (max-width: 800px) { main { padding: 8px 12px 24px; } header { padding: 8px 12px; } }
)css";
}
