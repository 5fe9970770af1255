#pragma once
// What the statistics server does, apart from HTTP: the game's calls (server id, result line,
// pupil check, progress, save progress) and the teachers' log-in of the web report. Texts are the
// game's own ("name,password", "name;session;line", ...) in UTF-8.
//
// Every password check that fails counts against the name and the caller's address; past the limit
// the call is refused without a check. A session id is random, positive, bound to one pupil and
// valid for kSessionSeconds.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "ADAnswerQueue.h"
#include "ADLoginLimiter.h"
#include "ADStatStorage.h"

struct ADStatReply {
    int status = 200; // the HTTP status: 200, or 4xx/5xx when the call was refused
    int32_t result = 0;
    std::string out;
    bool hasOut = false;
    std::string error; // short reason for a refused call; never names a password or session
};

class ADStatService {
public:
    static constexpr size_t kMaxText = 4096;
    static constexpr size_t kMaxPassword = 128;
    static constexpr int64_t kSessionSeconds = 12 * 3600;
    static constexpr int64_t kTeacherSessionSeconds = 8 * 3600;
    static constexpr int kFailuresPerNamePerMinute = 5;
    static constexpr int kFailuresPerAddressPerMinute = 30;

    explicit ADStatService(ADStatStorage& storage);

    // The clock in seconds since 1970; tests move it.
    std::function<int64_t()> clock;

    ADStatReply ServerId(const std::string& text, const std::string& address);
    ADStatReply SendResult(const std::string& text);
    ADStatReply CheckPupil(const std::string& text, const std::string& address);
    ADStatReply FetchProgress(const std::string& text, const std::string& address);
    // name;session;points;mapNumber
    ADStatReply SaveProgress(const std::string& text);

    // A pupil or teacher name the protocol can carry (see ADTextRules::ValidName).
    static bool ValidName(const std::string& name);

    // Administration (command line). False when the name is invalid or taken / unknown.
    bool AddPupil(const std::string& name, const std::string& password);
    bool AddTeacher(const std::string& name, const std::string& password);

    // The report's log-in: a random token for a cookie, or empty when refused.
    std::string TeacherLogin(const std::string& name, const std::string& password,
                             const std::string& address);
    bool TeacherSessionValid(const std::string& token);
    void TeacherLogout(const std::string& token);

    ADStatStorage& Storage() { return storage; }

private:
    enum class Check { OK, WRONG, LIMITED, BAD_INPUT };
    Check CheckPassword(const std::string& text, const std::string& address, std::string& name);
    // The answer to a check that did not pass (a wrong password answers wrongResult); nullopt when it passed.
    static std::optional<ADStatReply> Unchecked(Check check, int32_t wrongResult);
    // name;session;rest -> the rest when the session belongs to name.
    bool SplitSession(const std::string& text, std::string& name, std::string& rest, ADStatReply& refusal);
    static ADStatReply Refused(int status, const std::string& why);

    ADStatStorage& storage;
    ADAnswerQueue answers{storage};
    ADLoginLimiter byName{kFailuresPerNamePerMinute};
    ADLoginLimiter byAddress{kFailuresPerAddressPerMinute};
    std::mutex teacherMutex;
    struct TeacherSession {
        std::string name;
        std::string hash; // the teacher's password hash at log-in: a new password or removal ends it
        int64_t expiry = 0;
    };
    std::map<std::string, TeacherSession> teacherSessions; // token -> session
};
