#include "ADReportPage.h"

#include <algorithm>
#include <ctime>

#include "ADFormFields.h"

namespace {
std::string Page(const std::string& title, const std::string& body) {
    return "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
           "<title>" +
           ADHtmlEscape(title) +
           "</title><link rel=\"stylesheet\" href=\"/report/style.css\"></head><body>\n"
           "<header><h1>Vollo &middot; class report</h1></header>\n<main>\n" +
           body + "</main></body></html>\n";
}

std::string LocalTime(int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    localtime_r(&time, &parts);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &parts);
    return text;
}

// A horizontal bar per problem set: right answers green, wrong ones red, scaled to the largest set.
std::string Chart(const std::vector<ADSetCount>& counts) {
    if (counts.empty()) {
        return "<p class=\"empty\">No answers for this selection.</p>\n";
    }
    int64_t largest = 1;
    for (const ADSetCount& count : counts) {
        largest = std::max(largest, count.right + count.wrong);
    }
    constexpr int kLabel = 160;
    constexpr int kBar = 480;
    constexpr int kRow = 28;
    const int height = static_cast<int>(counts.size()) * kRow + 30;
    std::string svg =
        "<svg class=\"chart\" role=\"img\" aria-label=\"Right and wrong answers per problem set\" "
        "width=\"" +
        std::to_string(kLabel + kBar + 110) + "\" height=\"" + std::to_string(height) +
        "\" xmlns=\"http://www.w3.org/2000/svg\">\n";
    int y = 4;
    for (const ADSetCount& count : counts) {
        const std::string& set = count.problemSet;
        const int right = static_cast<int>(count.right * kBar / largest);
        const int wrong = static_cast<int>(count.wrong * kBar / largest);
        svg += "<text x=\"0\" y=\"" + std::to_string(y + 15) + "\" class=\"label\">" +
               ADHtmlEscape(set.empty() ? "(no set)" : set) + "</text>";
        svg += "<rect class=\"right\" x=\"" + std::to_string(kLabel) + "\" y=\"" + std::to_string(y) +
               "\" width=\"" + std::to_string(right) + "\" height=\"20\"><title>" +
               std::to_string(count.right) + " right</title></rect>";
        svg += "<rect class=\"wrong\" x=\"" + std::to_string(kLabel + right) + "\" y=\"" + std::to_string(y) +
               "\" width=\"" + std::to_string(wrong) + "\" height=\"20\"><title>" +
               std::to_string(count.wrong) + " wrong</title></rect>";
        svg += "<text x=\"" + std::to_string(kLabel + right + wrong + 6) + "\" y=\"" +
               std::to_string(y + 15) + "\" class=\"count\">" + std::to_string(count.right) + " / " +
               std::to_string(count.wrong) + "</text>\n";
        y += kRow;
    }
    svg += "<rect class=\"right\" x=\"" + std::to_string(kLabel) + "\" y=\"" + std::to_string(y + 6) +
           "\" width=\"12\" height=\"12\"/><text x=\"" + std::to_string(kLabel + 16) + "\" y=\"" +
           std::to_string(y + 17) + "\" class=\"legend\">right</text>";
    svg += "<rect class=\"wrong\" x=\"" + std::to_string(kLabel + 70) + "\" y=\"" + std::to_string(y + 6) +
           "\" width=\"12\" height=\"12\"/><text x=\"" + std::to_string(kLabel + 86) + "\" y=\"" +
           std::to_string(y + 17) + "\" class=\"legend\">wrong</text>\n</svg>\n";
    return svg;
}

// A link to another page of the same selection.
std::string PageLink(const ADReportFilter& filter, int64_t page, const std::string& label) {
    const std::string href = "/report?pupil=" + ADUrlEncode(filter.pupil) +
                             "&from=" + ADUrlEncode(filter.from) + "&to=" + ADUrlEncode(filter.to) +
                             "&page=" + std::to_string(page);
    return "<a href=\"" + ADHtmlEscape(href) + "\">" + label + "</a>";
}
} // namespace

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
    parts.tm_isdst = -1;
    if (parts.tm_mon < 0 || parts.tm_mon > 11 || parts.tm_mday < 1 || parts.tm_mday > 31) {
        return false;
    }
    const std::time_t time = std::mktime(&parts);
    if (time == static_cast<std::time_t>(-1)) {
        return false;
    }
    seconds = static_cast<int64_t>(time);
    return true;
}

bool ADAnswerFilterOf(const ADReportFilter& report, ADAnswerFilter& filter) {
    filter = {};
    filter.pupil = report.pupil;
    if (!report.from.empty() && !ADParseReportDate(report.from, filter.fromTime)) {
        return false;
    }
    if (!report.to.empty()) {
        if (!ADParseReportDate(report.to, filter.toTime)) {
            return false;
        }
        filter.toTime += 24 * 3600; // the whole last day
    }
    return true;
}

std::string ADReportLoginPage(const std::string& error) {
    std::string body = "<section class=\"login\"><h2>Teacher log-in</h2>\n";
    if (!error.empty()) {
        body += "<p class=\"error\">" + ADHtmlEscape(error) + "</p>\n";
    }
    body += "<form method=\"post\" action=\"/report/login\">"
            "<label>Name <input name=\"name\" autocomplete=\"username\" required maxlength=\"64\"></label>"
            "<label>Password <input name=\"password\" type=\"password\" autocomplete=\"current-password\" "
            "maxlength=\"128\"></label>"
            "<button type=\"submit\">Log in</button></form></section>\n";
    return Page("Vollo report: log-in", body);
}

std::string ADReportPage(const std::vector<ADPupilRow>& pupils, const std::vector<ADAnswerRow>& newestPage,
                         const std::vector<ADSetCount>& counts, const ADReportFilter& filter,
                         const std::string& error) {
    std::string body = "<form class=\"logout\" method=\"post\" action=\"/report/logout\">"
                       "<button type=\"submit\">Log out</button></form>\n";
    body += "<section><h2>Pupils</h2>\n<table class=\"pupils\"><thead><tr><th>Pupil</th><th>Points</th>"
            "<th>Map</th><th>Answers</th><th>Right</th></tr></thead><tbody>\n";
    for (const ADPupilRow& pupil : pupils) {
        body += "<tr><td><a href=\"/report?pupil=" + ADUrlEncode(pupil.name) + "\">" +
                ADHtmlEscape(pupil.name) + "</a></td><td class=\"n\">" + std::to_string(pupil.points) +
                "</td><td class=\"n\">" + std::to_string(pupil.mapNumber) + "</td><td class=\"n\">" +
                std::to_string(pupil.answers) + "</td><td class=\"n\">" + std::to_string(pupil.rightAnswers) +
                "</td></tr>\n";
    }
    if (pupils.empty()) {
        body += "<tr><td colspan=\"5\" class=\"empty\">No pupils yet: add them with "
                "<code>vollo-statserver add-pupil NAME</code>.</td></tr>\n";
    }
    body += "</tbody></table></section>\n";

    body += "<section><h2>Answers</h2>\n<form class=\"filter\" method=\"get\" action=\"/report\">"
            "<label>Pupil <select name=\"pupil\"><option value=\"\">All pupils</option>";
    for (const ADPupilRow& pupil : pupils) {
        body += "<option" + std::string(pupil.name == filter.pupil ? " selected" : "") + ">" +
                ADHtmlEscape(pupil.name) + "</option>";
    }
    body += "</select></label><label>From <input type=\"date\" name=\"from\" value=\"" +
            ADHtmlEscape(filter.from) + "\"></label><label>To <input type=\"date\" name=\"to\" value=\"" +
            ADHtmlEscape(filter.to) + "\"></label><button type=\"submit\">Show</button></form>\n";
    if (!error.empty()) {
        body += "<p class=\"error\">" + ADHtmlEscape(error) + "</p>\n";
    }
    body += "<h3>Right and wrong per problem set" +
            (filter.pupil.empty() ? std::string() : ": " + ADHtmlEscape(filter.pupil)) + "</h3>\n";
    body += Chart(counts);
    body +=
        "<table class=\"answers\"><thead><tr><th>Time</th><th>Pupil</th><th>Problem set</th>"
        "<th>Problem</th><th>Difficulty</th><th>Question</th><th>Expected</th><th>Given</th><th>Result</th>"
        "</tr></thead><tbody>\n";
    for (size_t i = 0; i < newestPage.size() && i < kReportRows; ++i) {
        const ADAnswerRow& answer = newestPage[i];
        body += "<tr><td>" + LocalTime(answer.time) + "</td><td>" + ADHtmlEscape(answer.pupil) + "</td><td>" +
                ADHtmlEscape(answer.problemSet) + "</td><td>" + ADHtmlEscape(answer.problem) +
                "</td><td class=\"n\">" + std::to_string(answer.difficulty) + "</td><td>" +
                ADHtmlEscape(answer.question) + "</td><td>" + ADHtmlEscape(answer.expected) + "</td><td>" +
                ADHtmlEscape(answer.given) + "</td><td class=\"" +
                (answer.right ? "yes\">right" : "no\">wrong") + "</td></tr>\n";
    }
    body += "</tbody></table>\n";
    int64_t total = 0;
    for (const ADSetCount& count : counts) {
        total += count.right + count.wrong;
    }
    const int64_t first = (filter.page - 1) * static_cast<int64_t>(kReportRows);
    if (total > static_cast<int64_t>(kReportRows) || filter.page > 1) {
        body += "<p class=\"more\">";
        if (filter.page > 1) {
            body += PageLink(filter, filter.page - 1, "&larr; newer") + " &middot; ";
        }
        const auto shown = static_cast<int64_t>(std::min(newestPage.size(), kReportRows));
        body += shown == 0 ? "No answers on this page, of " + std::to_string(total)
                           : "Answers " + std::to_string(first + 1) + " to " + std::to_string(first + shown) +
                                 " of " + std::to_string(total) + ", newest first";
        if (first + static_cast<int64_t>(kReportRows) < total) {
            body += " &middot; " + PageLink(filter, filter.page + 1, "older &rarr;");
        }
        body += "</p>\n";
    }
    body += "</section>\n";
    return Page("Vollo report", body);
}

std::string ADReportFor(ADStatStorage& storage, ADReportFilter filter) {
    ADAnswerFilter query;
    std::string error;
    if (!ADAnswerFilterOf(filter, query)) {
        error = "Dates are written YYYY-MM-DD; showing all dates.";
        filter.from.clear();
        filter.to.clear();
        ADAnswerFilterOf(filter, query);
    }
    filter.page = std::max<int64_t>(filter.page, 1);
    const std::vector<ADSetCount> counts = storage.AnswerCounts(query);
    query.limit = static_cast<int64_t>(kReportRows);
    query.offset = (filter.page - 1) * query.limit;
    return ADReportPage(storage.Pupils(), storage.Answers(query), counts, filter, error);
}

std::string ADReportStyle() {
    return R"css(body { font-family: "DejaVu Sans", Verdana, sans-serif; margin: 0; color: #222; background: #f6f7f9; }
header { background: #2b5d8a; color: #fff; padding: 10px 24px; }
header h1 { margin: 0; font-size: 20px; }
main { padding: 12px 24px; max-width: 1100px; }
h2 { font-size: 17px; margin: 18px 0 8px; }
h3 { font-size: 15px; margin: 14px 0 6px; }
table { border-collapse: collapse; background: #fff; font-size: 13px; }
th, td { border: 1px solid #d5d9de; padding: 4px 8px; text-align: left; }
th { background: #e9edf2; }
td.n { text-align: right; }
td.yes { color: #1e7a34; font-weight: bold; }
td.no { color: #b3261e; font-weight: bold; }
.empty, .more { color: #666; font-style: italic; }
.error { color: #b3261e; font-weight: bold; }
form.filter label, .login label { margin-right: 12px; }
form.logout { float: right; margin-top: 12px; }
.login { background: #fff; border: 1px solid #d5d9de; padding: 16px 24px; max-width: 360px; }
.login label { display: grid; grid-template-columns: 90px 1fr; margin: 8px 0; }
.chart rect.right { fill: #3c9a52; }
.chart rect.wrong { fill: #d0473c; }
.chart text { font-size: 12px; fill: #222; }
button { padding: 3px 12px; }
)css";
}
