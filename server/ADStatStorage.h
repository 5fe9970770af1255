#pragma once
// Where the statistics server keeps pupils, teachers, sessions and answers. One interface, two
// engines (SQLite for one school, PostgreSQL for a district). Every text is UTF-8; every statement
// binds its values as parameters. Calls may come from several threads: each engine serialises its
// own connection. A failure of the database throws ADStorageError; the caller turns it into an
// error answer.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ADThrottle.h"

struct ADStorageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// Opening with ADStorageOpen::EXISTING found no database (or one without the statistics tables).
struct ADStorageMissing : ADStorageError {
    using ADStorageError::ADStorageError;
};

struct ADPupilRow {
    std::string name;
    int32_t points = 0;
    int32_t mapNumber = 0;
    int64_t answers = 0;
    int64_t rightAnswers = 0;
    std::string className;          // the class a teacher put the pupil in; empty: none
    int32_t adventureCompleted = 0; // 1 once the pupil reached the adventure's end (Pupil() only)
};

// One answered problem, as the game reported it.
struct ADAnswerRow {
    std::string pupil;
    int64_t time = 0; // seconds since 1970, UTC, when the server stored it
    std::string problemSet;
    std::string problem;
    int32_t difficulty = 0;
    std::string question;
    std::string expected;
    std::string given;
    bool right = false;
};

struct ADAnswerFilter {
    std::string pupil;       // empty: every pupil
    int64_t fromTime = 0;    // inclusive
    int64_t toTime = 0;      // exclusive; 0: no upper end
    int64_t limit = 0;       // 0: no limit; newest first when limited
    int64_t offset = 0;      // newest answers skipped before the first one returned (pages of a report)
    std::string className{}; // empty: every class; else the answers of the class's pupils
};

// Right and wrong answers of one problem set.
struct ADSetCount {
    std::string problemSet;
    int64_t right = 0;
    int64_t wrong = 0;
};

// Right and wrong answers of one problem (with one of its questions, to recognise it by).
struct ADProblemCount {
    std::string problemSet;
    std::string problem;
    std::string question;
    int64_t right = 0;
    int64_t wrong = 0;
};

// Right and wrong answers of one week, which starts on Monday 00:00 UTC at weekStart.
struct ADWeekCount {
    int64_t weekStart = 0;
    int64_t right = 0;
    int64_t wrong = 0;
};

// Whether opening a database may create it; EXISTING refuses a missing file or a database without
// the statistics tables.
enum class ADStorageOpen { CREATE, EXISTING };

class ADStatStorage {
public:
    virtual ~ADStatStorage() = default;

    // Pupils. AddPupil is false when the name is taken (names compare exactly).
    virtual bool AddPupil(const std::string& name, const std::string& passwordHash) = 0;
    virtual bool RemovePupil(const std::string& name) = 0;
    virtual std::optional<std::string> PupilHash(const std::string& name) = 0;
    virtual std::vector<ADPupilRow> Pupils() = 0;
    virtual bool SetProgress(const std::string& name, int32_t points, int32_t mapNumber) = 0;
    // Remembers that the pupil reached the adventure's end; nothing takes it back.
    virtual bool SetAdventureCompleted(const std::string& name) = 0;
    virtual std::optional<ADPupilRow> Pupil(const std::string& name) = 0;
    // Classes: a text on each pupil. SetPupilClass is false for an unknown pupil; MoveClass gives
    // every pupil of class from the class to and answers how many moved.
    virtual bool SetPupilClass(const std::string& name, const std::string& className) = 0;
    virtual int64_t MoveClass(const std::string& from, const std::string& to) = 0;

    // Sessions bind a random id to one pupil.
    virtual bool AddSession(int32_t id, const std::string& pupil, int64_t createdAt) = 0;
    // The pupil of a session created at or after notBefore.
    virtual std::optional<std::string> SessionPupil(int32_t id, int64_t notBefore) = 0;

    // Answers; durable when the call returns.
    virtual void AddAnswer(const ADAnswerRow& answer) = 0;
    // All or none, in one transaction.
    virtual void AddAnswers(const std::vector<ADAnswerRow>& answers) = 0;
    virtual std::vector<ADAnswerRow> Answers(const ADAnswerFilter& filter) = 0;
    virtual int64_t AnswerCount() = 0;
    // Right and wrong answers per problem set of the filter's answers (limit and offset ignored),
    // ordered by set; counted by the database, whatever the number of answers.
    virtual std::vector<ADSetCount> AnswerCounts(const ADAnswerFilter& filter) = 0;
    // The problems of the filter's answers most often answered wrong, most wrong first (at most limit;
    // problems never wrong are left out).
    virtual std::vector<ADProblemCount> MostWrong(const ADAnswerFilter& filter, int64_t limit) = 0;
    // Right and wrong answers of the filter per week, oldest week first.
    virtual std::vector<ADWeekCount> CountsPerWeek(const ADAnswerFilter& filter) = 0;
    // Deletes the filter's answers (limit and offset ignored) for good; answers how many.
    virtual int64_t DeleteAnswers(const ADAnswerFilter& filter) = 0;

    // Teachers of the web report. AddTeacher replaces the hash of an existing teacher.
    virtual void SetTeacher(const std::string& name, const std::string& passwordHash) = 0;
    virtual std::optional<std::string> TeacherHash(const std::string& name) = 0;
    // False for an unknown teacher. The teacher's report sessions are ended apart (EndTeacherSessionsOf).
    virtual bool RemoveTeacher(const std::string& name) = 0;

    // Ends the sessions of a pupil, all but the session except (0: all of them).
    virtual void EndSessionsOf(const std::string& pupil, int32_t except = 0) = 0;
    // Replaces a pupil's hash (a stronger one after a right log-in); false for an unknown pupil.
    virtual bool SetPupilHash(const std::string& name, const std::string& passwordHash) = 0;

    // Sessions of the teachers' report, by a hash of the cookie's token (the token is never stored).
    virtual void AddTeacherSession(const std::string& tokenHash, const std::string& teacher,
                                   int64_t expires) = 0;
    // The teacher of a session that has not expired at now.
    virtual std::optional<std::string> TeacherSession(const std::string& tokenHash, int64_t now) = 0;
    virtual void EndTeacherSession(const std::string& tokenHash) = 0;
    virtual void EndTeacherSessionsOf(const std::string& teacher) = 0;

    // Throttles of failed attempts by key (a name and address, an address), shared by every server
    // process on the database.
    virtual ADThrottleState Throttle(const std::string& key) = 0;
    // In one step against every process on the database: change gets the state of key and gives
    // the new one, or nullopt to leave it as it is. True when it was changed.
    using ThrottleChange = std::function<std::optional<ADThrottleState>(const ADThrottleState&)>;
    virtual bool ChangeThrottle(const std::string& key, const ThrottleChange& change) = 0;

    // False when key must wait; otherwise counts the attempt as a failure (until Forgive takes it
    // back) and true, in one step: concurrent attempts cannot pass the policy together.
    bool TakeAttempt(const std::string& key, const ADThrottlePolicy& policy, int64_t now);
    void AddFailure(const std::string& key, const ADThrottlePolicy& policy, int64_t now);
    // Takes back one counted failure, or all of them.
    void Forgive(const std::string& key, bool all);

protected:
    // Rows a day older than the newest (report sessions, throttles) are stale and swept by the engines.
    static constexpr int64_t kStaleSeconds = 24 * 3600;
    // Stale throttle rows are swept on every kSweepEvery-th throttle write, so the table holds about the
    // keys of the last minutes.
    static constexpr unsigned kSweepEvery = 256;
    // Weeks start on Monday: 1970-01-05 00:00 UTC is this many seconds after the epoch.
    static constexpr int64_t kFirstMonday = 4 * 24 * 3600;
    static constexpr int64_t kWeekSeconds = 7 * 24 * 3600;
};

// "postgresql://..." or "postgres://..." opens PostgreSQL, anything else is a SQLite file path.
// Creates the tables when missing (with ADStorageOpen::CREATE). Every text value holding a NUL byte
// is refused with ADStorageError by both engines. Throws ADStorageError when the database cannot be
// opened, is damaged, or (EXISTING) does not exist.
std::unique_ptr<ADStatStorage> ADOpenStatStorage(const std::string& db,
                                                 ADStorageOpen open = ADStorageOpen::CREATE);
