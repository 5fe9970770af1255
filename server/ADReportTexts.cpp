/*
 * Holds every text of the teachers' pages in English and Norwegian, and formats values for the
 * chosen language. A key is looked up in kTexts by linear search, the column of the current
 * language is picked, and Fill replaces the numbered placeholders. Plain returns the result
 * unescaped, while Html escapes the pattern and each value before filling. Choose picks the
 * language from an explicit code, then from the Accept-Language header, and otherwise falls back
 * to English. Time, DayUtc and Percent format times and shares the way each language writes them,
 * and ShownAnswer turns the game's stored answer form into readable text.
 */
#include "ADReportTexts.h"

#include <cctype>
#include <cstring>
#include <ctime>
#include <vector>

#include "ADReportPage.h"

namespace {
// One entry: a lookup key and its two UTF-8 texts, which may hold {0}, {1} and so on.
struct Text {
    const char* key;
    const char* english;
    const char* norwegian;
};

// Every text of the teachers' pages. {0}, {1}, ... are filled in by the page.
const Text kTexts[] = {
    {"languageName", "English", "Norsk"},
    {"site", "Vollo · class report", "Vollo · klasserapport"},
    {"mainNav", "Pages", "Sider"},
    {"navReport", "Report", "Rapport"},
    {"navPupils", "Pupils and classes", "Elever og klasser"},
    {"navData", "Pupils' data", "Elevdata"},
    {"switchTo", "Bytt til norsk", "Switch to English"},
    {"logout", "Log out", "Logg ut"},
    {"loggedInAs", "Logged in as {0}", "Logget inn som {0}"},
    {"loginTitle", "Teacher log-in", "Innlogging for lærere"},
    {"name", "Name", "Navn"},
    {"password", "Password", "Passord"},
    {"login", "Log in", "Logg inn"},
    {"wrongLogin", "Wrong name or password.", "Feil navn eller passord."},
    {"throttled", "Too many attempts, wait a minute.", "For mange forsøk, vent et minutt."},
    {"reportTitle", "Class report", "Klasserapport"},
    {"pupils", "Pupils", "Elever"},
    {"pupil", "Pupil", "Elev"},
    {"class", "Class", "Klasse"},
    {"points", "Points", "Poeng"},
    {"map", "Map", "Kart"},
    {"answers", "Answers", "Svar"},
    {"right", "Right", "Riktige"},
    {"share", "Share right", "Andel riktige"},
    {"noPupils", "No pupils yet: add them under “Pupils and classes”.",
     "Ingen elever ennå: legg dem til under «Elever og klasser»."},
    {"filter", "Choose answers", "Velg svar"},
    {"allPupils", "All pupils", "Alle elever"},
    {"allClasses", "All classes", "Alle klasser"},
    {"from", "From", "Fra"},
    {"to", "To", "Til"},
    {"show", "Show", "Vis"},
    {"badDates", "Dates are written YYYY-MM-DD; showing all dates.",
     "Datoer skrives ÅÅÅÅ-MM-DD; viser alle datoer."},
    {"chartTitle", "Right and wrong per problem set", "Riktige og feil per oppgavesett"},
    {"noSet", "(no set)", "(uten sett)"},
    {"nRight", "{0} right", "{0} riktige"},
    {"nWrong", "{0} wrong", "{0} feil"},
    {"rightWord", "right", "riktig"},
    {"wrongWord", "wrong", "feil"},
    {"noAnswers", "No answers for this selection.", "Ingen svar i dette utvalget."},
    {"time", "Time", "Tid"},
    {"problemSet", "Problem set", "Oppgavesett"},
    {"problem", "Problem", "Oppgave"},
    {"difficulty", "Difficulty", "Vanskegrad"},
    {"question", "Question", "Spørsmål"},
    {"expected", "Expected", "Fasit"},
    {"given", "Given", "Svar gitt"},
    {"result", "Result", "Resultat"},
    {"pageEmpty", "No answers on this page, of {0}", "Ingen svar på denne siden, av {0}"},
    {"pageRange", "Answers {0} to {1} of {2}, newest first", "Svar {0} til {1} av {2}, nyeste først"},
    {"newer", "← newer", "← nyere"},
    {"older", "older →", "eldre →"},
    {"csv", "Download these answers as CSV", "Last ned disse svarene som CSV"},
    {"keptDays", "Answers are kept for {0} days; older answers are deleted automatically.",
     "Svar lagres i {0} dager; eldre svar slettes automatisk."},
    {"keptAlways", "Answers are kept until the pupil is removed.", "Svar lagres til eleven fjernes."},
    {"needHelp", "Who needs help first", "Hvem trenger hjelp først"},
    {"needHelpNote", "Pupils with at least {0} answers, lowest share right first.",
     "Elever med minst {0} svar, lavest andel riktige først."},
    {"noneNeedHelp", "No pupil has enough answers yet.", "Ingen elev har nok svar ennå."},
    {"mostWrong", "Problems most often wrong", "Oppgaver som oftest blir feil"},
    {"wrongCount", "Wrong", "Feil"},
    {"mostWrongNote", "The {0} problems answered wrong most often in this selection.",
     "De {0} oppgavene som oftest er besvart feil i dette utvalget."},
    {"noneWrong", "No wrong answers in this selection.", "Ingen feil svar i dette utvalget."},
    {"perWeek", "Right and wrong per week", "Riktige og feil per uke"},
    {"week", "Week from", "Uke fra"},
    {"addPupils", "Add pupils", "Legg til elever"},
    {"addHelp",
     "One pupil per line: name, or name,password, or name,password,class. Without a password one is "
     "made and shown once.",
     "Én elev per linje: navn, eller navn,passord, eller navn,passord,klasse. Uten passord lages et, og "
     "det vises én gang."},
    {"pupilLines", "Pupils, one per line", "Elever, én per linje"},
    {"classForAll", "Class for lines without one", "Klasse for linjer uten klasse"},
    {"csvFile", "Or a CSV file with the same columns", "Eller en CSV-fil med de samme kolonnene"},
    {"add", "Add", "Legg til"},
    {"added", "Added", "Lagt til"},
    {"passwordsOnce", "Write these passwords down now: they are shown only this once.",
     "Skriv opp passordene nå: de vises bare denne ene gangen."},
    {"notAdded", "Not added", "Ikke lagt til"},
    {"line", "Line", "Linje"},
    {"why", "Why", "Hvorfor"},
    {"nameTaken", "the name is taken", "navnet er i bruk"},
    {"nameInvalid", "a name has 1 to 64 characters and none of , ; |",
     "et navn har 1 til 64 tegn og ingen av , ; |"},
    {"classInvalid", "a class has 1 to 64 characters and none of , ; |",
     "en klasse har 1 til 64 tegn og ingen av , ; |"},
    {"passwordTooLong", "a password has at most 128 bytes", "et passord har høyst 128 byte"},
    {"nothingGiven", "No pupils were given.", "Ingen elever ble gitt."},
    {"backToPupils", "Back to the pupils", "Tilbake til elevene"},
    {"back", "Back", "Tilbake"},
    {"classes", "Classes", "Klasser"},
    {"noClass", "(no class)", "(ingen klasse)"},
    {"newYear", "New school year", "Nytt skoleår"},
    {"newYearHelp",
     "Moves every pupil of a class into the class of the new year (for example 5A to 6A). Passwords, "
     "points and answers stay.",
     "Flytter alle elevene i en klasse til klassen for det nye året (for eksempel 5A til 6A). Passord, "
     "poeng og svar blir med."},
    {"oldClass", "Class now", "Klasse nå"},
    {"newClass", "Class in the new year", "Klasse i det nye året"},
    {"move", "Move the class", "Flytt klassen"},
    {"moved", "{0} pupils moved from class {1} to class {2}.",
     "{0} elever flyttet fra klasse {1} til klasse {2}."},
    {"noSuchPupil", "There is no pupil {0}.", "Det finnes ingen elev {0}."},
    {"noSuchClass", "There is no pupil in class {0}.", "Det er ingen elever i klasse {0}."},
    {"pupilTitle", "Pupil {0}", "Elev {0}"},
    {"progress", "Progress", "Fremgang"},
    {"resetPassword", "New password", "Nytt passord"},
    {"resetHelp",
     "Type a new password, or leave the field empty and one is made. A game the pupil has open is logged "
     "out.",
     "Skriv et nytt passord, eller la feltet stå tomt så lages et. Et spill eleven har åpent logges ut."},
    {"setPassword", "Set the password", "Sett passordet"},
    {"passwordMade", "The new password of {0} is {1}. Write it down now: it is shown only this once.",
     "Det nye passordet til {0} er {1}. Skriv det opp nå: det vises bare denne ene gangen."},
    {"passwordTyped", "{0} now logs in with the password you typed.",
     "{0} logger nå inn med passordet du skrev."},
    {"setClass", "Change the class", "Bytt klasse"},
    {"classSet", "{0} is now in class {1}.", "{0} er nå i klasse {1}."},
    {"classCleared", "{0} is now in no class.", "{0} er nå ikke i noen klasse."},
    {"export", "Everything stored about {0}", "Alt som er lagret om {0}"},
    {"exportCsv", "Download as CSV", "Last ned som CSV"},
    {"exportJson", "Download as JSON", "Last ned som JSON"},
    {"remove", "Remove {0}", "Fjern {0}"},
    {"removeHelp", "Deletes the pupil and everything stored about the pupil, for good.",
     "Sletter eleven og alt som er lagret om eleven, for godt."},
    {"removeAsk", "Remove…", "Fjern…"},
    {"removeQuestion",
     "Remove {0} for good? Lost are: the log-in, {1} points, map {2}, the class {3} and {4} answers. This "
     "cannot be undone.",
     "Fjerne {0} for godt? Dette blir borte: innloggingen, {1} poeng, kart {2}, klassen {3} og {4} svar. "
     "Det kan ikke angres."},
    {"removeYes", "Yes, remove {0} and all of it", "Ja, fjern {0} og alt dette"},
    {"removeNo", "No, keep {0}", "Nei, behold {0}"},
    {"removed", "{0} is removed with all answers.", "{0} er fjernet med alle svar."},
    {"badForm", "This form has expired. Load the page again and repeat.",
     "Skjemaet er utløpt. Last inn siden på nytt og prøv igjen."},
    {"dataTitle", "What is stored about a pupil", "Hva som lagres om en elev"},
    {"dataIntro", "The statistics server keeps, in its one database ({0}):",
     "Statistikkserveren lagrer, i sin ene database ({0}):"},
    {"dataPupil", "the name, the class, the points and the map reached (table pupils);",
     "navnet, klassen, poengene og kartet eleven har nådd (tabellen pupils);"},
    {"dataHash", "the password only as an argon2id hash, never as text (table pupils);",
     "passordet bare som en argon2id-hash, aldri som tekst (tabellen pupils);"},
    {"dataAnswers",
     "every answered problem: time, problem set, problem, difficulty, question, expected answer, the "
     "pupil's answer and whether it was right (table answers);",
     "hver besvarte oppgave: tid, oppgavesett, oppgave, vanskegrad, spørsmål, fasit, elevens svar og om "
     "det var riktig (tabellen answers);"},
    {"dataSessions", "the game's open log-ins: a random number and when it was made (table sessions);",
     "spillets åpne innlogginger: et tilfeldig tall og når det ble laget (tabellen sessions);"},
    {"dataThrottles",
     "for at most a day, failed log-ins counted by name and the PC's network address (table throttles).",
     "i høyst ett døgn, mislykkede innlogginger telt per navn og PC-ens nettverksadresse (tabellen "
     "throttles)."},
    {"dataLeaves",
     "Nothing about pupils leaves this server: these pages load no outside fonts, scripts or pictures, "
     "and the server calls nobody.",
     "Ingenting om elevene forlater denne serveren: sidene henter ingen skrifter, skript eller bilder "
     "utenfra, og serveren kontakter ingen."},
    {"dataRights",
     "On a pupil's page a teacher downloads everything stored about the pupil (CSV and JSON) and "
     "removes the pupil for good.",
     "På elevens side kan læreren laste ned alt som er lagret om eleven (CSV og JSON) og fjerne eleven "
     "for godt."},
};

// A linear scan with strcmp, where the first match wins, so a repeated key would never be reached.
// Returns null when the key is not in the table.
const Text* Find(const char* key) {
    for (const Text& text : kTexts) {
        if (std::strcmp(text.key, key) == 0) {
            return &text;
        }
    }
    return nullptr;
}

// A placeholder is exactly a brace, one digit and a brace, so only values 0 to 9 can be reached.
// {n} with n past the last value, and anything else such as {10} or {x}, is copied literally.
// Inserted values are not scanned again, so a value containing {0} stays as it is. For example,
// "{0} right" with {"7"} gives "7 right".
std::string Fill(const std::string& pattern, const std::vector<std::string>& values) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // i + 2 < size makes sure both the digit and the closing brace exist before they are read.
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
            std::isdigit(static_cast<unsigned char>(pattern[i + 1])) &&
            static_cast<size_t>(pattern[i + 1] - '0') < values.size()) {
            out += values[static_cast<size_t>(pattern[i + 1] - '0')];
            i += 2;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// Indexed by tm_mon, 0 to 11, for the English date forms.
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
} // namespace

// An explicit code, "en" or "nb", wins. Otherwise the header entries are tried in the order
// written, ignoring their quality values, and the first known one is used. For example,
// "nn-NO,en;q=0.5" gives Norwegian, "de,en" gives English, and an empty header gives English.
ADReportLanguage ADReportTexts::Choose(const std::string& chosen, const std::string& acceptLanguage) {
    ADReportLanguage language = ADReportLanguage::ENGLISH;
    if (FromCode(chosen, language)) {
        return language;
    }
    // "nb-NO,nb;q=0.9,en;q=0.8": the entries in the order given (browsers send them by preference).
    size_t start = 0;
    while (start < acceptLanguage.size()) {
        size_t end = acceptLanguage.find(',', start);
        end = end == std::string::npos ? acceptLanguage.size() : end;
        std::string entry = acceptLanguage.substr(start, end - start);
        // Drops the ;q= part and then the region, so "nb-NO;q=0.9" leaves "nb".
        entry = entry.substr(0, entry.find(';'));
        entry = entry.substr(0, entry.find('-'));
        std::string code;
        // Spaces after the commas are dropped, and the code is lowercased so "NB" matches too.
        for (const char c : entry) {
            if (c != ' ') {
                code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
        }
        // "no" and "nn" are mapped to "nb", the only Norwegian code FromCode knows.
        if (code == "no" || code == "nn") {
            code = "nb";
        }
        if (FromCode(code, language)) {
            return language;
        }
        // Steps past the comma. When no comma was found, end is the size and the loop stops.
        start = end + 1;
    }
    return ADReportLanguage::ENGLISH;
}

// Every language other than Norwegian maps to "en".
const char* ADReportTexts::Code(ADReportLanguage language) {
    return language == ADReportLanguage::NORWEGIAN ? "nb" : "en";
}

// An exact, case-sensitive match against the two codes. language is left unchanged when nothing
// matches.
bool ADReportTexts::FromCode(const std::string& code, ADReportLanguage& language) {
    for (const ADReportLanguage known : {ADReportLanguage::ENGLISH, ADReportLanguage::NORWEGIAN}) {
        if (code == Code(known)) {
            language = known;
            return true;
        }
    }
    return false;
}

// Toggles between the two languages, for the switch link.
ADReportLanguage ADReportTexts::Other() const {
    return language == ADReportLanguage::NORWEGIAN ? ADReportLanguage::ENGLISH : ADReportLanguage::NORWEGIAN;
}

// A missing key returns the key itself, so a misspelt key shows up on the page instead of as a
// null pointer.
const char* ADReportTexts::Pattern(const char* key) const {
    const Text* text = Find(key);
    if (text == nullptr) {
        return key;
    }
    return language == ADReportLanguage::NORWEGIAN ? text->norwegian : text->english;
}

// Unescaped, for titles that ADPageHtml escapes itself and for text that is escaped later.
std::string ADReportTexts::Plain(const char* key, std::initializer_list<std::string> values) const {
    return Fill(Pattern(key), std::vector<std::string>(values));
}

// Escaping the pattern leaves braces and digits alone, so the placeholders survive to be filled
// with the separately escaped values.
std::string ADReportTexts::Html(const char* key, std::initializer_list<std::string> values) const {
    std::vector<std::string> escaped;
    for (const std::string& value : values) {
        escaped.push_back(ADHtmlEscape(value));
    }
    return Fill(ADHtmlEscape(Pattern(key)), escaped);
}

// Uses the server's local time through POSIX localtime_r. Norwegian gives "05.03.2024 kl. 14:07",
// and English gives "5 Mar 2024 14:07", with no leading zero on the day.
std::string ADReportTexts::Time(int64_t seconds) const {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    localtime_r(&time, &parts);
    char text[48] = {};
    if (language == ADReportLanguage::NORWEGIAN) {
        std::strftime(text, sizeof text, "%d.%m.%Y kl. %H:%M", &parts);
        return text;
    }
    std::strftime(text, sizeof text, "%H:%M", &parts);
    return std::to_string(parts.tm_mday) + " " + kMonths[parts.tm_mon] + " " +
           std::to_string(parts.tm_year + 1900) + " " + text;
}

// gmtime_r reads the seconds as UTC, so a UTC midnight shows as that same date whatever the
// server's zone.
std::string ADReportTexts::DayUtc(int64_t seconds) const {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&time, &parts);
    if (language == ADReportLanguage::NORWEGIAN) {
        char text[16] = {};
        std::strftime(text, sizeof text, "%d.%m.%Y", &parts);
        return text;
    }
    return std::to_string(parts.tm_mday) + " " + kMonths[parts.tm_mon] + " " +
           std::to_string(parts.tm_year + 1900);
}

// Rounds to tenths, half up, with integer arithmetic. For example, 2 of 3 gives (2000 + 1) / 3 =
// 667, shown as "66.7%" or "66,7 %". A total of 0 or below gives "-".
std::string ADReportTexts::Percent(int64_t right, int64_t total) const {
    if (total <= 0) {
        return "-";
    }
    const int64_t tenths = (right * 1000 + total / 2) / total;
    const std::string number = std::to_string(tenths / 10) +
                               (language == ADReportLanguage::NORWEGIAN ? "," : ".") +
                               std::to_string(tenths % 10);
    // Norwegian sets a (no-break) space before the sign.
    return language == ADReportLanguage::NORWEGIAN ? number + "\u00a0%" : number + "%";
}

// A static function that does not depend on the language. A leading "PlusMinus" becomes "± ". A
// remainder starting with '|' is split at each '|' and joined with "; ", so "PlusMinus|3|-3" gives
// "± 3; -3".
std::string ADReportTexts::ShownAnswer(const std::string& stored) {
    std::string text = stored;
    std::string shown;
    constexpr const char* kPlusMinus = "PlusMinus";
    if (text.rfind(kPlusMinus, 0) == 0) {
        shown = "± ";
        text = text.substr(std::strlen(kPlusMinus));
    }
    // Text without the leading bar is returned as stored, after the optional sign.
    if (text.empty() || text[0] != '|') {
        return shown + text; // not the game's form: as stored
    }
    for (size_t start = 1;;) {
        const size_t end = text.find('|', start);
        // Empty pieces are kept, so "|a||b" gives "a; ; b" and a trailing bar leaves a trailing ";
        // ".
        shown += text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (end == std::string::npos) {
            return shown;
        }
        shown += "; ";
        start = end + 1;
    }
}
