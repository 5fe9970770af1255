#pragma once
// The statistics store in a PostgreSQL database, for a district that outgrows one machine.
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
    std::optional<ADPupilRow> Pupil(const std::string& name) override;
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

private:
    class Result;
    // Runs sql with the values bound as text parameters $1, $2, ...
    Result Run(const char* sql, const std::vector<std::string>& values);
    PGresult* Send(const char* sql, const std::vector<std::string>& values);
    void InsertAnswer(const ADAnswerRow& answer);

    std::mutex mutex;
    PGconn* connection = nullptr;
    bool inTransaction = false; // a lost connection is not retried inside a transaction
};
