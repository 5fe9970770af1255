#pragma once
// What the statistics server does, apart from HTTP: the game's calls (server id, result line,
// pupil check, progress, save progress) and the teachers' log-in of the web report. Texts are the
// game's own ("name,password", "name;session;line", ...) in UTF-8.
//
// Every password check counts against the name at the caller's address before it runs (in one step,
// so concurrent checks cannot pass the limit together) and a right password takes the count back;
// wrong ones also count against the address. Past a throttle's free failures the caller waits ever
// longer (ADThrottle), while a caller without failures of its own is never held up. Invalid session
// ids count per address the same way. A session id is random, positive, bound to one pupil and valid
// for kSessionSeconds; a new log-in ends the pupil's older sessions unless several PCs are allowed.
// Throttles and sessions live in the database, so several server processes can share one.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "ADAnswerQueue.h"
#include "ADPasswordHash.h"
#include "ADStatStorage.h"

// How the service weighs passwords and attempts; the defaults are the production settings.
struct ADStatServiceOptions {
    // argon2id as current guidance for interactive log-ins on a server recommends; older hashes
    // are made again with this cost at the pupil's or teacher's next right log-in.
    ADPasswordCost passwordCost;
    // A pupil may be logged in on several PCs at once; otherwise a log-in ends the older sessions.
    bool severalPcs = false;
    ADThrottlePolicy perNameAndAddress{.freeFailures = 3};
    // Generous: a whole school behind one NAT address shares it.
    ADThrottlePolicy perAddress{.freeFailures = 100};
    ADThrottlePolicy sessionsPerAddress{.freeFailures = 20};
    // Answers older than this many days are deleted (ForgetOldAnswers); 0 keeps them.
    int64_t keepDays = 0;
};

// The outcome of a teacher's log-in: a token for the report's cookie, or empty (throttled: the
// caller must wait before trying again).
struct ADTeacherLogin {
    std::string token;
    bool throttled = false;
};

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

    explicit ADStatService(ADStatStorage& storage, const ADStatServiceOptions& options = {});

    // The clock in seconds since 1970; tests move it.
    std::function<int64_t()> clock;

    ADStatReply ServerId(const std::string& text, const std::string& address);
    ADStatReply SendResult(const std::string& text, const std::string& address = "");
    ADStatReply CheckPupil(const std::string& text, const std::string& address);
    ADStatReply FetchProgress(const std::string& text, const std::string& address);
    // name;session;points;mapNumber, optionally followed by ;1 once the adventure was completed
    ADStatReply SaveProgress(const std::string& text, const std::string& address = "");

    // A pupil or teacher name the protocol can carry (see ADTextRules::ValidName).
    static bool ValidName(const std::string& name);

    // Administration (command line). False when the name is invalid or taken / unknown.
    bool AddPupil(const std::string& name, const std::string& password);
    bool AddTeacher(const std::string& name, const std::string& password);
    // A pupil's new password; the pupil's open sessions end. False for an unknown pupil or a
    // password over kMaxPassword.
    bool SetPupilPassword(const std::string& name, const std::string& password);
    // A new password a child can read and type: kMadePasswordLength lower-case letters and digits
    // without look-alikes (no 0/o, 1/l/i).
    static std::string MakePassword();
    static constexpr size_t kMadePasswordLength = 8;

    // Deletes the answers older than the kept days; how many. Nothing when every answer is kept.
    int64_t ForgetOldAnswers();
    int64_t KeepDays() const { return options.keepDays; }

    // The report's log-in: a random token for a cookie, or empty when refused.
    ADTeacherLogin TeacherLogin(const std::string& name, const std::string& password,
                                const std::string& address);
    bool TeacherSessionValid(const std::string& token);
    // The teacher of a valid report session.
    std::optional<std::string> TeacherOf(const std::string& token);
    // The form token of a report session, for every form that changes something: only a page of
    // the session knows it (the cookie is HttpOnly), so another site cannot post in its name.
    static std::string FormToken(const std::string& sessionToken);
    static bool FormTokenValid(const std::string& sessionToken, const std::string& given);
    void TeacherLogout(const std::string& token);

    ADStatStorage& Storage() { return storage; }

private:
    enum class Check { OK, WRONG, LIMITED, BAD_INPUT };
    Check CheckPassword(const std::string& text, const std::string& address, std::string& name);
    // The throttled check of a pupil's or teacher's password against its stored hash (by kind).
    enum class Kind { PUPIL, TEACHER };
    Check Verify(Kind kind, const std::string& name, const std::string& password, const std::string& address);
    // The answer to a check that did not pass (a wrong password answers wrongResult); nullopt when it passed.
    static std::optional<ADStatReply> Unchecked(Check check, int32_t wrongResult);
    // name;session;rest -> the rest when the session belongs to name.
    bool SplitSession(const std::string& text, const std::string& address, std::string& name,
                      std::string& rest, ADStatReply& refusal);
    static ADStatReply Refused(int status, const std::string& why);

    ADStatStorage& storage;
    ADStatServiceOptions options;
    ADAnswerQueue answers{storage};
    std::string unknownNameHash; // checked for an unknown name, so the answer time tells nothing
};
