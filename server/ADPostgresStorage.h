#pragma once
// The statistics store in a PostgreSQL database, for a district that outgrows one machine.
#include <functional>
#include <libpq-fe.h>
#include <mutex>

#include "ADStatStorage.h"

class ADPostgresStorage : public ADStatStorage {
public:
    // connection: a "postgresql://" URL or a libpq connection string.
    explicit ADPostgresStorage(const std::string& connection, ADStorageOpen open = ADStorageOpen::CREATE);
    ~ADPostgresStorage() override;
    ADPostgresStorage(const ADPostgresStorage&) = delete;
    ADPostgresStorage& operator=(const ADPostgresStorage&) = delete;

    bool AddPupil(const std::string& name, const std::string& passwordHash) override;
    bool RemovePupil(const std::string& name) override;
    std::optional<std::string> PupilHash(const std::string& name) override;
    std::vector<ADPupilRow> Pupils() override;
    bool SetProgress(const std::string& name, int32_t points, int32_t mapNumber) override;
    bool SetAdventureCompleted(const std::string& name) override;
    std::optional<ADPupilRow> Pupil(const std::string& name) override;
    bool SetPupilClass(const std::string& name, const std::string& className) override;
    int64_t MoveClass(const std::string& from, const std::string& to) override;
    int64_t DeleteAnswers(const ADAnswerFilter& filter) override;
    std::vector<ADProblemCount> MostWrong(const ADAnswerFilter& filter, int64_t limit) override;
    std::vector<ADWeekCount> CountsPerWeek(const ADAnswerFilter& filter) override;
    bool AddSession(int32_t id, const std::string& pupil, int64_t createdAt) override;
    std::optional<std::string> SessionPupil(int32_t id, int64_t notBefore) override;
    void AddAnswer(const ADAnswerRow& answer) override;
    void AddAnswers(const std::vector<ADAnswerRow>& answers) override;
    std::vector<ADAnswerRow> Answers(const ADAnswerFilter& filter) override;
    int64_t AnswerCount() override;
    std::vector<ADSetCount> AnswerCounts(const ADAnswerFilter& filter) override;
    void SetTeacher(const std::string& name, const std::string& passwordHash) override;
    std::optional<std::string> TeacherHash(const std::string& name) override;
    bool RemoveTeacher(const std::string& name) override;
    void EndSessionsOf(const std::string& pupil, int32_t except = 0) override;
    bool SetPupilHash(const std::string& name, const std::string& passwordHash) override;
    void AddTeacherSession(const std::string& tokenHash, const std::string& teacher,
                           int64_t expires) override;
    std::optional<std::string> TeacherSession(const std::string& tokenHash, int64_t now) override;
    void EndTeacherSession(const std::string& tokenHash) override;
    void EndTeacherSessionsOf(const std::string& teacher) override;
    ADThrottleState Throttle(const std::string& key) override;
    bool ChangeThrottle(const std::string& key, const ThrottleChange& change) override;

private:
    // Runs work in one transaction on the throttle row of key, made when missing (the caller holds the lock).
    void InTransaction(const std::string& key, const std::function<void()>& work);
    // Runs work in one transaction (the caller holds the lock); a lost connection is not retried inside it.
    void InTransaction(const std::function<void()>& work);
    // Reads and writes one throttle row (the caller holds the lock and a transaction).
    ADThrottleState ReadThrottle(const std::string& key);
    void WriteThrottle(const std::string& key, const ADThrottleState& state);
    class Result;
    // Runs sql with the values bound as text parameters $1, $2, ...
    Result Run(const char* sql, const std::vector<std::string>& values);
    PGresult* Send(const char* sql, const std::vector<std::string>& values);
    void InsertAnswer(const ADAnswerRow& answer);

    std::mutex mutex;
    PGconn* connection = nullptr;
    bool inTransaction = false; // a lost connection is not retried inside a transaction
};
