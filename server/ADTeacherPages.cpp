/*
 * Serves the teachers' report under /report. Answer parses the language, cookie and form into a
 * Session, then handles the stylesheet, the language switch, log-in and log-out before any session
 * check. Every other request needs a teacher found for the cookie's token; a POST must also carry
 * the form token. It is then dispatched through a table of member handlers. The handlers build
 * HTML strings from storage rows, escaping every value, and most results end in Outcome, which
 * adds the link back.
 */
#include "ADTeacherPages.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "ADCsvExport.h"
#include "ADFormFields.h"
#include "ADPupilExport.h"
#include "ADReportPage.h"
#include "ADTextRules.h"
#include "ParseInt.h"

namespace {
constexpr int kOk = 200;
constexpr int kSeeOther = 303;
constexpr int kBadRequest = 400;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;
constexpr int kTooManyRequests = 429;
// What a throttled teacher's log-in page asks for ("wait a minute").
constexpr int kLoginRetryAfterSeconds = 60;
// One year, the lifetime of the language cookie that Language sets.
constexpr int kLanguageCookieSeconds = 365 * 24 * 3600;
constexpr const char* kHtml = "text/html; charset=utf-8";

// Every HTML page goes out with these headers. The policy allows only the site's own stylesheet
// and images, and forms that post back to the site; no-store keeps pages with pupils' data out of
// caches.
ADHttpAnswer HtmlAnswer(int status, const std::string& page) {
    // No scripts, no outside sources: the page loads its own stylesheet and nothing else.
    return {status,
            page,
            kHtml,
            {{"Content-Security-Policy", "default-src 'none'; style-src 'self'; img-src 'self'; "
                                         "form-action 'self'; frame-ancestors 'none'"},
             {"X-Content-Type-Options", "nosniff"},
             {"Referrer-Policy", "no-referrer"},
             {"Cache-Control", "no-store"}}};
}

// A 303 makes the browser follow with a GET; the body stays empty.
ADHttpAnswer Redirect(const std::string& to) {
    return {kSeeOther, "", kHtml, {{"Location", to}}};
}

// A file download. fileName goes unescaped into the quoted header; every caller here passes a
// fixed name.
ADHttpAnswer Download(const std::string& body, const std::string& type, const std::string& fileName) {
    return {kOk,
            body,
            type,
            {{"Content-Disposition", "attachment; filename=\"" + fileName + "\""},
             {"X-Content-Type-Options", "nosniff"},
             {"Cache-Control", "no-store"}}};
}

// Only our own pages are a place to come back to after switching the language.
std::string SafeBack(const std::string& back) {
    // Keeps a path that starts with /report and holds no backslash, no control byte and no double
    // slash. For example, "/report/pupils?x=1" is kept, while "/report//x" or "/" gives "/report".
    const bool ours =
        back.rfind("/report", 0) == 0 &&
        std::none_of(back.begin(), back.end(),
                     [](char c) { return c == '\\' || static_cast<unsigned char>(c) < 0x20; }) &&
        back.find("//") == std::string::npos;
    return ours ? back : "/report";
}

std::string Trim(const std::string& text) {
    // Empty or all-blank text gives "". Otherwise the span from the first to the last non-blank
    // byte is kept, so " a b\n" gives "a b".
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A field of a pasted or uploaded list: trimmed, without the quotes a spreadsheet puts around it.
std::string Unquoted(const std::string& field) {
    std::string text = Trim(field);
    // Only a field that both starts and ends with a quote is unwrapped, and inside it each doubled
    // quote becomes one. Searching again from at+1 skips the quote just kept, so `a ""b""` gives
    // `a "b"` and four quotes give two.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        text = text.substr(1, text.size() - 2);
        for (size_t at = text.find("\"\""); at != std::string::npos; at = text.find("\"\"", at + 1)) {
            text.erase(at, 1);
        }
    }
    return text;
}

// One line of a list of pupils: name[,password[,class]], separated by a tab, ';' (a Norwegian
// spreadsheet's CSV) or ','.
std::vector<std::string> ListFields(const std::string& line) {
    // A tab anywhere wins over ';', and ';' over the default ','. The whole line uses one
    // separator, so "Ola;pw,1" splits into "Ola" and "pw,1".
    char separator = ',';
    for (const char candidate : {'\t', ';'}) {
        if (line.find(candidate) != std::string::npos) {
            separator = candidate;
            break;
        }
    }
    // Starts with one empty field, so n separators give n+1 fields and an empty line still gives
    // fields[0].
    std::vector<std::string> fields(1);
    for (const char c : line) {
        if (c == separator) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    for (std::string& field : fields) {
        field = Unquoted(field);
    }
    return fields;
}

// The first field is compared in lower case (ASCII only) with these four words. A pupil with one
// of these names cannot be added from a list, because AddPupils skips the line.
bool IsHeader(const std::string& first) {
    std::string lower;
    for (const char c : first) {
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower == "name" || lower == "navn" || lower == "pupil" || lower == "elev";
}

// A missing field reads as empty, the same as an empty one; Login uses count to tell them apart.
std::string Field(const std::map<std::string, std::string>& fields, const char* name) {
    const auto it = fields.find(name);
    return it == fields.end() ? std::string() : it->second;
}

std::string Number(int64_t value) {
    return std::to_string(value);
}

// The name is URL-encoded in the link target and HTML-escaped as the link text.
std::string PupilLink(const std::string& name) {
    return "<a href=\"/report/pupil?name=" + ADUrlEncode(name) + "\">" + ADHtmlEscape(name) + "</a>";
}

// A pupil's row with the counts of answers, as the pupils' list has them.
std::optional<ADPupilRow> PupilWithCounts(ADStatStorage& storage, const std::string& name) {
    // Scans every pupil, so the cost grows with their number; an unknown name gives nullopt.
    for (const ADPupilRow& row : storage.Pupils()) {
        if (row.name == name) {
            return row;
        }
    }
    return std::nullopt;
}

// A class a teacher typed: empty (no class) or a text with the rules of a name.
bool ValidClass(const std::string& className) {
    return className.empty() || ADTextRules::ValidName(className);
}
} // namespace

// Per-request state filled in by Answer. teacher is set only after the cookie's token has been
// checked, and form only for a POST.
struct ADTeacherPages::Session {
    ADReportTexts texts;
    std::string token;
    std::string teacher; // empty: not logged in
    std::map<std::string, std::string> form;
    // Each frame carries the form token derived from the cookie's token. The pages' forms embed
    // it, and Answer checks it on every POST in kRoutes.
    ADPageFrame Frame(const std::string& here, int64_t keepDays) const {
        return {texts, teacher, ADStatService::FormToken(token), here, keepDays};
    }
};

namespace {
// One dispatch entry: exact method and path, and the handler as a member pointer that is called on
// this.
struct Route {
    const char* method;
    const char* path;
    bool hashes; // runs password hashing
    ADHttpAnswer (ADTeacherPages::*page)(const ADHttpRequest&, const ADTeacherPages::Session&);
};
} // namespace

// Only "/report" itself or a path below "/report/"; "/reports" is not served.
bool ADTeacherPages::Serves(const ADHttpRequest& request) {
    return request.path == "/report" || request.path.rfind("/report/", 0) == 0;
}

// True only for the POSTs that run password hashing: the log-in and the two routes marked hashes
// in kRoutes.
bool ADTeacherPages::HashesPasswords(const ADHttpRequest& request) {
    return request.method == "POST" &&
           (request.path == "/report/login" || request.path == "/report/pupils/add" ||
            request.path == "/report/pupil/password");
}

ADHttpAnswer ADTeacherPages::Answer(const ADHttpRequest& request) {
    // The stylesheet and the language switch need no session, so they are answered before the
    // cookie is read. The stylesheet may be cached for an hour.
    if (request.method == "GET" && request.path == "/report/style.css") {
        return {kOk, ADReportStyle(), "text/css; charset=utf-8", {{"Cache-Control", "max-age=3600"}}};
    }
    if (request.method == "GET" && request.path == "/report/language") {
        return Language(request);
    }
    // The language cookie and Accept-Language go to Choose; the token is the raw session cookie.
    Session session{
        ADReportTexts(ADReportTexts::Choose(request.Cookie(kLanguageCookie), request.acceptLanguage)),
        request.Cookie(kSessionCookie),
        "",
        {}};
    if (request.method == "POST") {
        // Multipart bodies come from the add-pupils form with its file field; the other forms post
        // URL-encoded fields.
        session.form = request.contentType.rfind("multipart/form-data", 0) == 0
                           ? ADMultipartFields(request.body, request.contentType)
                           : ADFormFields(request.body);
        // Log-in and log-out run before the session check and without the form token, because a
        // visitor has no session yet.
        if (request.path == "/report/login") {
            return Login(request, session);
        }
        if (request.path == "/report/logout") {
            return Logout(request);
        }
    }
    session.teacher = service.TeacherOf(session.token).value_or("");
    // Not logged in: whatever the path, a GET shows the log-in page with 200 and any other method
    // gets it with 403. No unknown path answers 404 before log-in.
    if (session.teacher.empty()) {
        const ADPageFrame frame = session.Frame("/report", 0);
        return HtmlAnswer(request.method == "GET" ? kOk : kForbidden, ADReportLoginPage(frame, ""));
    }
    using P = ADTeacherPages;
    // Built once. Lookups compare method and path exactly; the query is not part of path, so a
    // trailing slash finds nothing.
    static const Route kRoutes[] = {
        {"GET", "/report", false, &P::Report},
        {"GET", "/report/answers.csv", false, &P::AnswersCsv},
        {"GET", "/report/pupils", false, &P::PupilsPage},
        {"GET", "/report/pupil", false, &P::PupilPage},
        {"GET", "/report/pupil/remove", false, &P::RemoveQuestion},
        {"GET", "/report/data", false, &P::DataPage},
        {"POST", "/report/pupils/add", true, &P::AddPupils},
        {"POST", "/report/pupil/password", true, &P::SetPassword},
        {"POST", "/report/pupil/class", false, &P::SetClass},
        {"POST", "/report/pupil/remove", false, &P::RemovePupil},
        {"POST", "/report/classes/move", false, &P::MoveClass},
    };
    // Both exports share one handler with a flag, so they sit outside the table; as GETs they need
    // no form token.
    if (request.method == "GET" &&
        (request.path == "/report/pupil.csv" || request.path == "/report/pupil.json")) {
        return PupilExport(request, session, request.path == "/report/pupil.json");
    }
    for (const Route& route : kRoutes) {
        if (request.method != route.method || request.path != route.path) {
            continue;
        }
        // A POST without the form token that matches this session's cookie changes nothing and
        // gets 403.
        if (request.method == "POST" &&
            !ADStatService::FormTokenValid(session.token, Field(session.form, "form"))) {
            return Outcome(session, kForbidden, session.texts.Plain("badForm"), "", "/report/pupils");
        }
        return (this->*route.page)(request, session);
    }
    // A logged-in teacher asked for an unknown path or method.
    return {kNotFound, "Not found\n", "text/plain; charset=utf-8", {}};
}

ADHttpAnswer ADTeacherPages::Login(const ADHttpRequest& request, const Session& session) {
    const std::string name = Field(session.form, "name");
    const std::string password = Field(session.form, "password");
    // The service is asked only when both fields were sent, so a bare POST checks no password and
    // reaches no throttle; it gets a default ADTeacherLogin instead.
    const ADTeacherLogin login = session.form.count("name") != 0 && session.form.count("password") != 0
                                     ? service.TeacherLogin(name, password, request.address)
                                     : ADTeacherLogin{};
    const ADPageFrame frame = session.Frame("/report", 0);
    // A throttled log-in gets 429 with Retry-After before the token is looked at.
    if (login.throttled) {
        ADHttpAnswer answer =
            HtmlAnswer(kTooManyRequests, ADReportLoginPage(frame, session.texts.Plain("throttled")));
        answer.headers.emplace_back("Retry-After", std::to_string(kLoginRetryAfterSeconds));
        return answer;
    }
    // No token means the log-in did not succeed; the page gives no reason beyond the "wrongLogin"
    // text.
    if (login.token.empty()) {
        return HtmlAnswer(kForbidden, ADReportLoginPage(frame, session.texts.Plain("wrongLogin")));
    }
    ADHttpAnswer answer = Redirect("/report");
    // The cookie is kept to /report, hidden from scripts by HttpOnly and left off cross-site
    // requests by SameSite=Strict. Secure is added only when tls is set.
    answer.headers.emplace_back("Set-Cookie", std::string(kSessionCookie) + "=" + login.token +
                                                  "; Path=/report; HttpOnly; SameSite=Strict" +
                                                  (tls ? "; Secure" : ""));
    return answer;
}

ADHttpAnswer ADTeacherPages::Logout(const ADHttpRequest& request) {
    // Ends whatever session the cookie names, then clears the cookie in the browser with
    // Max-Age=0.
    service.TeacherLogout(request.Cookie(kSessionCookie));
    ADHttpAnswer answer = Redirect("/report");
    answer.headers.emplace_back("Set-Cookie", std::string(kSessionCookie) + "=; Path=/report; Max-Age=0");
    return answer;
}

ADHttpAnswer ADTeacherPages::Language(const ADHttpRequest& request) {
    ADReportLanguage language = ADReportLanguage::ENGLISH;
    // The redirect always goes through SafeBack. An unknown code still redirects but sets no
    // cookie, so the earlier choice stays.
    ADHttpAnswer answer = Redirect(SafeBack(request.Query("back")));
    if (ADReportTexts::FromCode(request.Query("to"), language)) {
        answer.headers.emplace_back("Set-Cookie",
                                    std::string(kLanguageCookie) + "=" + ADReportTexts::Code(language) +
                                        "; Path=/report; Max-Age=" + Number(kLanguageCookieSeconds) +
                                        "; SameSite=Strict" + (tls ? "; Secure" : ""));
    }
    return answer;
}

namespace {
// The current path with its query rebuilt and URL-encoded, in the order request.query iterates,
// given to the frame as where the page is.
std::string Here(const ADHttpRequest& request) {
    std::string here = request.path;
    char separator = '?';
    for (const auto& [name, value] : request.query) {
        here += separator + ADUrlEncode(name) + "=" + ADUrlEncode(value);
        separator = '&';
    }
    return here;
}

ADReportFilter FilterOf(const ADHttpRequest& request) {
    ADReportFilter filter;
    filter.pupil = request.Query("pupil");
    filter.className = request.Query("class");
    filter.from = request.Query("from");
    filter.to = request.Query("to");
    int32_t page = 1;
    // A missing or unparsable page gives 1; a parsed zero or negative number is passed on as it
    // is.
    filter.page = TryParseInt(request.Query("page"), page) ? page : 1;
    return filter;
}
} // namespace

ADHttpAnswer ADTeacherPages::Report(const ADHttpRequest& request, const Session& session) {
    return HtmlAnswer(kOk, ADReportFor(service.Storage(), session.Frame(Here(request), service.KeepDays()),
                                       FilterOf(request)));
}

ADHttpAnswer ADTeacherPages::AnswersCsv(const ADHttpRequest& request, const Session&) {
    ADAnswerFilter query;
    // A date ADAnswerFilterOf cannot read gives 400 in plain text. The CSV of every matching
    // answer is built in memory before it is sent.
    if (!ADAnswerFilterOf(FilterOf(request), query)) {
        return {kBadRequest, "Dates are written YYYY-MM-DD\n", "text/plain; charset=utf-8", {}};
    }
    std::ostringstream csv;
    ADWriteAnswersCsv(service.Storage().Answers(query), csv);
    return Download(csv.str(), "text/csv; charset=utf-8", "vollo-answers.csv");
}

ADHttpAnswer ADTeacherPages::PupilsPage(const ADHttpRequest& request, const Session& session) {
    const ADReportTexts& t = session.texts;
    const ADPageFrame frame = session.Frame(Here(request), service.KeepDays());
    const std::vector<ADPupilRow> pupils = service.Storage().Pupils();
    std::map<std::string, int64_t> classes;
    std::string rows;
    // One pass builds the table rows and counts pupils per class; the map's key order then sorts
    // the class table and the options.
    for (const ADPupilRow& pupil : pupils) {
        ++classes[pupil.className];
        rows += "<tr><td>" + PupilLink(pupil.name) + "</td><td>" + ADHtmlEscape(pupil.className) +
                "</td><td class=\"n\">" + Number(pupil.points) + "</td><td class=\"n\">" +
                Number(pupil.answers) + "</td></tr>\n";
    }
    // With no pupils, one row spans the table's four columns.
    if (pupils.empty()) {
        rows = "<tr><td colspan=\"4\" class=\"empty\">" + t.Html("noPupils") + "</td></tr>\n";
    }
    std::string body = "<section aria-labelledby=\"list\"><h2 id=\"list\">" + t.Html("pupils") +
                       "</h2>\n<div class=\"scroll\" role=\"region\" tabindex=\"0\" aria-labelledby=\"list\">"
                       "<table><thead><tr><th scope=\"col\">" +
                       t.Html("pupil") + "</th><th scope=\"col\">" + t.Html("class") +
                       "</th><th scope=\"col\">" + t.Html("points") + "</th><th scope=\"col\">" +
                       t.Html("answers") + "</th></tr></thead><tbody>\n" + rows +
                       "</tbody></table></div></section>\n";
    body +=
        "<section aria-labelledby=\"add\"><h2 id=\"add\">" + t.Html("addPupils") +
        "</h2>\n<p class=\"hint\" id=\"addHint\">" + t.Html("addHelp") +
        "</p>\n<form class=\"stack\" method=\"post\" action=\"/report/pupils/add\" "
        "enctype=\"multipart/form-data\">" +
        ADFormTokenField(frame) + "<label for=\"lines\">" + t.Html("pupilLines") +
        "</label><textarea id=\"lines\" name=\"lines\" rows=\"6\" aria-describedby=\"addHint\"></textarea>"
        "<label for=\"csv\">" +
        t.Html("csvFile") +
        "</label><input id=\"csv\" type=\"file\" name=\"csv\" accept=\".csv,.txt,text/csv,text/plain\">"
        "<label for=\"class\">" +
        t.Html("classForAll") +
        "</label><input id=\"class\" name=\"class\" maxlength=\"64\" list=\"classes\">"
        "<p><button type=\"submit\">" +
        t.Html("add") + "</button></p></form></section>\n";
    std::string classRows;
    std::string options;
    // std::map orders class names by bytes, so the empty class, shown as "no class", comes first.
    for (const auto& [className, count] : classes) {
        classRows += "<tr><td>" +
                     (className.empty() ? t.Html("noClass")
                                        : "<a href=\"/report?class=" + ADUrlEncode(className) + "\">" +
                                              ADHtmlEscape(className) + "</a>") +
                     "</td><td class=\"n\">" + Number(count) + "</td></tr>";
        // Only named classes become options: the datalist of the add form and the "from" select of
        // the move form share them.
        if (!className.empty()) {
            options += "<option>" + ADHtmlEscape(className) + "</option>";
        }
    }
    body += "<datalist id=\"classes\">" + options + "</datalist>";
    body += "<section aria-labelledby=\"classes-h\"><h2 id=\"classes-h\">" + t.Html("classes") +
            "</h2>\n<table><thead><tr><th scope=\"col\">" + t.Html("class") + "</th><th scope=\"col\">" +
            t.Html("pupils") + "</th></tr></thead><tbody>" + classRows + "</tbody></table>\n";
    body += "<h3 id=\"year\">" + t.Html("newYear") + "</h3><p class=\"hint\" id=\"yearHint\">" +
            t.Html("newYearHelp") +
            "</p><form class=\"stack\" method=\"post\" action=\"/report/classes/move\" "
            "aria-describedby=\"yearHint\">" +
            ADFormTokenField(frame) + "<label for=\"from\">" + t.Html("oldClass") +
            "</label><select id=\"from\" name=\"from\">" + options + "</select><label for=\"to\">" +
            t.Html("newClass") +
            "</label><input id=\"to\" name=\"to\" required maxlength=\"64\"><p><button type=\"submit\">" +
            t.Html("move") + "</button></p></form></section>\n";
    return HtmlAnswer(kOk, ADPageHtml(frame, t.Plain("navPupils"), body));
}

ADHttpAnswer ADTeacherPages::PupilPage(const ADHttpRequest& request, const Session& session) {
    const ADReportTexts& t = session.texts;
    const std::string name = request.Query("name");
    const ADPageFrame frame = session.Frame(Here(request), service.KeepDays());
    // An unknown name gives 404 with a link back to the pupils' list.
    const std::optional<ADPupilRow> pupil = PupilWithCounts(service.Storage(), name);
    if (!pupil) {
        return Outcome(session, kNotFound, t.Plain("noSuchPupil", {name}), "", "/report/pupils");
    }
    // Only pupil is set; the other fields default to all times and every class, so the charts
    // count every stored answer of the pupil.
    ADAnswerFilter ofPupil;
    ofPupil.pupil = name;
    const std::string encoded = ADUrlEncode(name);
    std::string body = "<dl class=\"facts\"><dt>" + t.Html("class") + "</dt><dd>" +
                       (pupil->className.empty() ? t.Html("noClass") : ADHtmlEscape(pupil->className)) +
                       "</dd><dt>" + t.Html("points") + "</dt><dd>" + Number(pupil->points) + "</dd><dt>" +
                       t.Html("map") + "</dt><dd>" + Number(pupil->mapNumber) + "</dd><dt>" +
                       t.Html("answers") + "</dt><dd>" + Number(pupil->answers) + " (" +
                       ADHtmlEscape(t.Percent(pupil->rightAnswers, pupil->answers)) + " " +
                       t.Html("rightWord") + ")</dd></dl>\n";
    body += "<section aria-labelledby=\"progress\"><h2 id=\"progress\">" + t.Html("progress") + "</h2>\n" +
            ADSetChart(t, service.Storage().AnswerCounts(ofPupil)) + "<h3>" + t.Html("perWeek") + "</h3>" +
            ADWeeksTable(t, service.Storage().CountsPerWeek(ofPupil)) + "<h3>" + t.Html("mostWrong") +
            "</h3>" + ADMostWrongTable(t, service.Storage().MostWrong(ofPupil, kMostWrongLength)) +
            "<p><a href=\"/report?pupil=" + encoded + "\">" + t.Html("answers") + "</a></p></section>\n";
    // Each form carries the form token; the pupil's name rides in a hidden field, escaped for the
    // attribute.
    body +=
        "<section aria-labelledby=\"pw\"><h2 id=\"pw\">" + t.Html("resetPassword") +
        "</h2><p class=\"hint\" id=\"pwHint\">" + t.Html("resetHelp") +
        "</p><form class=\"stack\" method=\"post\" action=\"/report/pupil/password\">" +
        ADFormTokenField(frame) + "<input type=\"hidden\" name=\"name\" value=\"" + ADHtmlEscape(name) +
        "\"><label for=\"password\">" + t.Html("password") +
        "</label><input id=\"password\" name=\"password\" autocomplete=\"new-password\" maxlength=\"128\" "
        "aria-describedby=\"pwHint\"><p><button type=\"submit\">" +
        t.Html("setPassword") + "</button></p></form></section>\n";
    body += "<section aria-labelledby=\"cls\"><h2 id=\"cls\">" + t.Html("setClass") +
            "</h2><form class=\"stack\" method=\"post\" action=\"/report/pupil/class\">" +
            ADFormTokenField(frame) + "<input type=\"hidden\" name=\"name\" value=\"" + ADHtmlEscape(name) +
            "\"><label for=\"class\">" + t.Html("class") +
            "</label><input id=\"class\" name=\"class\" maxlength=\"64\" value=\"" +
            ADHtmlEscape(pupil->className) + "\"><p><button type=\"submit\">" + t.Html("setClass") +
            "</button></p></form></section>\n";
    body += "<section aria-labelledby=\"exp\"><h2 id=\"exp\">" + t.Html("export", {name}) +
            "</h2><p class=\"actions\"><a href=\"/report/pupil.csv?name=" + encoded + "\" download>" +
            t.Html("exportCsv") + "</a> <a href=\"/report/pupil.json?name=" + encoded + "\" download>" +
            t.Html("exportJson") + "</a></p></section>\n";
    // Removal starts with a GET to a confirmation page, and only that page's POST form, with its
    // token, removes. The GET changes nothing.
    body += "<section aria-labelledby=\"rm\"><h2 id=\"rm\">" + t.Html("remove", {name}) + "</h2><p>" +
            t.Html("removeHelp") +
            "</p><form method=\"get\" action=\"/report/pupil/remove\"><input type=\"hidden\" name=\"name\" "
            "value=\"" +
            ADHtmlEscape(name) + "\"><button type=\"submit\" class=\"danger\">" + t.Html("removeAsk") +
            "</button></form></section>\n";
    return HtmlAnswer(kOk, ADPageHtml(frame, t.Plain("pupilTitle", {name}), body));
}

ADHttpAnswer ADTeacherPages::RemoveQuestion(const ADHttpRequest& request, const Session& session) {
    const ADReportTexts& t = session.texts;
    const std::string name = request.Query("name");
    const ADPageFrame frame = session.Frame(Here(request), service.KeepDays());
    const std::optional<ADPupilRow> pupil = PupilWithCounts(service.Storage(), name);
    if (!pupil) {
        return Outcome(session, kNotFound, t.Plain("noSuchPupil", {name}), "", "/report/pupils");
    }
    // The question names the points, map, class and answer count, so the teacher sees what removal
    // loses.
    const std::string body =
        "<p class=\"notice\">" +
        t.Html("removeQuestion",
               {name, Number(pupil->points), Number(pupil->mapNumber),
                pupil->className.empty() ? t.Plain("noClass") : pupil->className, Number(pupil->answers)}) +
        "</p><form class=\"actions\" method=\"post\" action=\"/report/pupil/remove\">" +
        ADFormTokenField(frame) + "<input type=\"hidden\" name=\"name\" value=\"" + ADHtmlEscape(name) +
        "\"><button type=\"submit\" class=\"danger\">" + t.Html("removeYes", {name}) +
        "</button> <a href=\"/report/pupil?name=" + ADUrlEncode(name) + "\">" + t.Html("removeNo", {name}) +
        "</a></form>\n";
    return HtmlAnswer(kOk, ADPageHtml(frame, t.Plain("remove", {name}), body));
}

ADHttpAnswer ADTeacherPages::PupilExport(const ADHttpRequest& request, const Session& session, bool json) {
    const std::string name = request.Query("name");
    const std::optional<std::string> file =
        json ? ADPupilJson(service.Storage(), name) : ADPupilCsv(service.Storage(), name);
    // An empty result from either export is answered as an unknown pupil, with 404.
    if (!file) {
        return Outcome(session, kNotFound, session.texts.Plain("noSuchPupil", {name}), "", "/report/pupils");
    }
    return json ? Download(*file, "application/json; charset=utf-8", "vollo-pupil.json")
                : Download(*file, "text/csv; charset=utf-8", "vollo-pupil.csv");
}

ADHttpAnswer ADTeacherPages::DataPage(const ADHttpRequest& request, const Session& session) {
    const ADReportTexts& t = session.texts;
    const ADPageFrame frame = session.Frame(Here(request), service.KeepDays());
    std::string body = "<p>" + t.Html("dataIntro", {"SQLite / PostgreSQL"}) + "</p><ul>";
    for (const char* key : {"dataPupil", "dataHash", "dataAnswers", "dataSessions", "dataThrottles"}) {
        body += "<li>" + t.Html(key) + "</li>";
    }
    // A keepDays of zero or less shows the kept-always text; otherwise the page names the number
    // of days.
    body += "</ul><p>" +
            (frame.keepDays > 0 ? t.Html("keptDays", {Number(frame.keepDays)}) : t.Html("keptAlways")) +
            "</p><p>" + t.Html("dataRights") + "</p><p>" + t.Html("dataLeaves") + "</p>\n";
    return HtmlAnswer(kOk, ADPageHtml(frame, t.Plain("dataTitle"), body));
}

ADHttpAnswer ADTeacherPages::AddPupils(const ADHttpRequest&, const Session& session) {
    const ADReportTexts& t = session.texts;
    // The class field applies to every line that names no class of its own.
    const std::string defaultClass = Trim(Field(session.form, "class"));
    std::string text = Field(session.form, "lines") + "\n" + Field(session.form, "csv");
    // A byte-order mark at the very start is dropped here. The file's own mark follows the typed
    // lines and is dropped per line below.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) {
        text.erase(0, 3);
    }
    std::string added;
    std::string refused;
    size_t lineNumber = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        if (line.rfind("\xEF\xBB\xBF", 0) == 0) {
            line.erase(0, 3); // an uploaded file's byte-order mark
        }
        // Blank lines are skipped but still counted, so the numbers in the refused table match the
        // lines as given.
        if (Trim(line).empty()) {
            continue;
        }
        const std::vector<std::string> fields = ListFields(line);
        const std::string& name = fields[0];
        // A header line is skipped wherever it appears, not only on the first line.
        if (IsHeader(name)) {
            continue;
        }
        // Fields past the third are ignored; a third field that is empty falls back to the default
        // class.
        std::string password = fields.size() > 1 ? fields[1] : "";
        const std::string className = fields.size() > 2 && !fields[2].empty() ? fields[2] : defaultClass;
        // An empty password means one is made, and only made passwords are shown in the table.
        const bool made = password.empty();
        password = made ? ADStatService::MakePassword() : password;
        // The checks run in this order and the first failure names the reason. AddPupil runs last,
        // so nothing is stored for an invalid name or class or a too-long password; a false from
        // it counts as a taken name.
        const char* why = !ADTextRules::ValidName(name)                   ? "nameInvalid"
                          : !ValidClass(className)                        ? "classInvalid"
                          : password.size() > ADStatService::kMaxPassword ? "passwordTooLong"
                          : !service.AddPupil(name, password)             ? "nameTaken"
                                                                          : nullptr;
        if (why != nullptr) {
            refused += "<tr><td class=\"n\">" + Number(static_cast<int64_t>(lineNumber)) + "</td><td>" +
                       ADHtmlEscape(name) + "</td><td>" + t.Html(why) + "</td></tr>";
            continue;
        }
        // The class is set in a second storage call, once the pupil exists.
        service.Storage().SetPupilClass(name, className);
        added += "<tr><td>" + PupilLink(name) + "</td><td>" + ADHtmlEscape(className) + "</td><td>" +
                 (made ? "<span class=\"password\">" + ADHtmlEscape(password) + "</span>" : "") +
                 "</td></tr>";
    }
    std::string body;
    if (!added.empty()) {
        body += "<h2>" + t.Html("added") + "</h2><p class=\"notice\">" + t.Html("passwordsOnce") +
                "</p><table class=\"added\"><thead><tr><th scope=\"col\">" + t.Html("pupil") +
                "</th><th scope=\"col\">" + t.Html("class") + "</th><th scope=\"col\">" +
                t.Html("resetPassword") + "</th></tr></thead><tbody>" + added + "</tbody></table>\n";
    }
    if (!refused.empty()) {
        body += "<h2>" + t.Html("notAdded") + "</h2><table class=\"refused\"><thead><tr><th scope=\"col\">" +
                t.Html("line") + "</th><th scope=\"col\">" + t.Html("name") + "</th><th scope=\"col\">" +
                t.Html("why") + "</th></tr></thead><tbody>" + refused + "</tbody></table>\n";
    }
    // Only blank or header lines were given.
    if (added.empty() && refused.empty()) {
        body = "<p class=\"error\" role=\"alert\">" + t.Html("nothingGiven") + "</p>";
    }
    // 200 when at least one pupil was added, even with refused lines beside it; 400 only when none
    // was.
    return Outcome(session, added.empty() ? kBadRequest : kOk, t.Plain("addPupils"), body, "/report/pupils");
}

ADHttpAnswer ADTeacherPages::SetPassword(const ADHttpRequest&, const Session& session) {
    const ADReportTexts& t = session.texts;
    const std::string name = Field(session.form, "name");
    std::string password = Field(session.form, "password");
    // An empty field makes a password, as when adding pupils.
    const bool made = password.empty();
    password = made ? ADStatService::MakePassword() : password;
    const std::string back = "/report/pupil?name=" + ADUrlEncode(name);
    // Length is checked after making, so a made password is held to kMaxPassword as well.
    if (password.size() > ADStatService::kMaxPassword) {
        return Outcome(session, kBadRequest, t.Plain("resetPassword"),
                       "<p class=\"error\" role=\"alert\">" + t.Html("passwordTooLong") + "</p>", back);
    }
    // A false from the service is answered as an unknown pupil.
    if (!service.SetPupilPassword(name, password)) {
        return Outcome(session, kNotFound, t.Plain("noSuchPupil", {name}), "", "/report/pupils");
    }
    // The made password is shown once, in this answer only; the database keeps its hash. A control
    // character (never in a name) marks its place in the escaped text.
    constexpr const char* kMark = "\x01";
    std::string shown = "<p class=\"notice\">" +
                        (made ? t.Html("passwordMade", {name, kMark}) : t.Html("passwordTyped", {name})) +
                        "</p>";
    // Only the first mark is replaced. The typed-password text gets no mark, so nothing changes
    // there and the password is never shown.
    const size_t at = shown.find(kMark);
    if (at != std::string::npos) {
        shown.replace(at, 1, "<span class=\"password\">" + ADHtmlEscape(password) + "</span>");
    }
    return Outcome(session, kOk, t.Plain("resetPassword"), shown, back);
}

ADHttpAnswer ADTeacherPages::SetClass(const ADHttpRequest&, const Session& session) {
    const ADReportTexts& t = session.texts;
    const std::string name = Field(session.form, "name");
    // A blank or all-whitespace class clears the pupil's class.
    const std::string className = Trim(Field(session.form, "class"));
    const std::string back = "/report/pupil?name=" + ADUrlEncode(name);
    if (!ValidClass(className)) {
        return Outcome(session, kBadRequest, t.Plain("setClass"),
                       "<p class=\"error\" role=\"alert\">" + t.Html("classInvalid") + "</p>", back);
    }
    // False from the storage means an unknown pupil.
    if (!service.Storage().SetPupilClass(name, className)) {
        return Outcome(session, kNotFound, t.Plain("noSuchPupil", {name}), "", "/report/pupils");
    }
    return Outcome(
        session, kOk, t.Plain("setClass"),
        "<p class=\"notice\">" +
            (className.empty() ? t.Html("classCleared", {name}) : t.Html("classSet", {name, className})) +
            "</p>",
        back);
}

ADHttpAnswer ADTeacherPages::RemovePupil(const ADHttpRequest&, const Session& session) {
    const ADReportTexts& t = session.texts;
    const std::string name = Field(session.form, "name");
    // False from the storage means no pupil had this name.
    if (!service.Storage().RemovePupil(name)) {
        return Outcome(session, kNotFound, t.Plain("noSuchPupil", {name}), "", "/report/pupils");
    }
    return Outcome(session, kOk, t.Plain("remove", {name}),
                   "<p class=\"notice\">" + t.Html("removed", {name}) + "</p>", "/report/pupils");
}

ADHttpAnswer ADTeacherPages::MoveClass(const ADHttpRequest&, const Session& session) {
    const ADReportTexts& t = session.texts;
    // from is taken untrimmed, as sent by the select of existing class names. to is trimmed and
    // must be a valid, non-empty class.
    const std::string from = Field(session.form, "from");
    const std::string to = Trim(Field(session.form, "to"));
    if (from.empty() || !ValidClass(to) || to.empty()) {
        return Outcome(session, kBadRequest, t.Plain("newYear"),
                       "<p class=\"error\" role=\"alert\">" + t.Html("classInvalid") + "</p>",
                       "/report/pupils");
    }
    const int64_t moved = service.Storage().MoveClass(from, to);
    // Nothing moved means no pupil had the class; this gets 404 as an unknown class.
    if (moved == 0) {
        return Outcome(session, kNotFound, t.Plain("noSuchClass", {from}), "", "/report/pupils");
    }
    return Outcome(session, kOk, t.Plain("newYear"),
                   "<p class=\"notice\">" + t.Html("moved", {Number(moved), from, to}) + "</p>",
                   "/report/pupils");
}

// Every result page: the body, then one link to back, which is also the frame's place. The link
// says "back to pupils" only when back is the pupils' list.
ADHttpAnswer ADTeacherPages::Outcome(const Session& session, int status, const std::string& title,
                                     const std::string& body, const std::string& back) {
    const ADPageFrame frame = session.Frame(back, service.KeepDays());
    return HtmlAnswer(status,
                      ADPageHtml(frame, title,
                                 body + "<p><a href=\"" + ADHtmlEscape(back) + "\">" +
                                     session.texts.Html(back == "/report/pupils" ? "backToPupils" : "back") +
                                     "</a></p>\n"));
}
