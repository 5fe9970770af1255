#pragma once
// The teachers' web pages under /report: log-in, the report, the pupils and classes a teacher manages
// (add one or a list, reset a password, change a class, move a class to a new school year, remove a
// pupil after a confirmation naming what is lost), everything stored about one pupil as CSV and JSON,
// and what is stored at all. Every page in the teacher's language (ADReportTexts); every change is a
// POST carrying the session's form token; no scripts.
#include <string>

#include "ADHttpExchange.h"
#include "ADStatService.h"

class ADTeacherPages {
public:
    static constexpr const char* kSessionCookie = "vollo_report";
    static constexpr const char* kLanguageCookie = "vollo_lang";

    ADTeacherPages(ADStatService& service, bool tls) : service(service), tls(tls) {}

    // Whether the request is for these pages, and whether answering it hashes passwords (the log-in,
    // new pupils, a new password) or only reads and writes the database.
    static bool Serves(const ADHttpRequest& request);
    static bool HashesPasswords(const ADHttpRequest& request);
    ADHttpAnswer Answer(const ADHttpRequest& request);

    // The teacher's language, session and form of one request.
    struct Session;

private:
    ADHttpAnswer Login(const ADHttpRequest& request, const Session& session);
    ADHttpAnswer Logout(const ADHttpRequest& request);
    ADHttpAnswer Language(const ADHttpRequest& request);
    ADHttpAnswer Report(const ADHttpRequest& request, const Session& session);
    ADHttpAnswer AnswersCsv(const ADHttpRequest& request, const Session& session);
    ADHttpAnswer PupilsPage(const ADHttpRequest& request, const Session& session);
    ADHttpAnswer PupilPage(const ADHttpRequest& request, const Session& session);
    ADHttpAnswer RemoveQuestion(const ADHttpRequest& request, const Session& session);
    ADHttpAnswer PupilExport(const ADHttpRequest& request, const Session& session, bool json);
    ADHttpAnswer DataPage(const ADHttpRequest& request, const Session& session);
    ADHttpAnswer AddPupils(const ADHttpRequest& request, const Session& session);
    ADHttpAnswer SetPassword(const ADHttpRequest& request, const Session& session);
    ADHttpAnswer SetClass(const ADHttpRequest& request, const Session& session);
    ADHttpAnswer RemovePupil(const ADHttpRequest& request, const Session& session);
    ADHttpAnswer MoveClass(const ADHttpRequest& request, const Session& session);
    // A page that tells the outcome of a change, with a way back.
    ADHttpAnswer Outcome(const Session& session, int status, const std::string& title,
                         const std::string& body, const std::string& back);

    ADStatService& service;
    bool tls;
};
