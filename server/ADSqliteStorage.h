/*
 * Implements the ADStatStorage interface over one SQLite database, reached through a single
 * sqlite3 handle that sits beside a mutex. The constructor takes the file path and how to open it.
 * Pupils, sessions, answers and teacher passwords are all read and written through the overridden
 * methods; Exec, CheckIntact, InsertAnswer and the nested Statement are helpers those methods draw
 * on.
 */
#pragma once
// The statistics store in one SQLite file: write-ahead log, every commit synced to disk.
#include <mutex>
#include <sqlite3.h>

#include "ADStatStorage.h"

class ADSqliteStorage : public ADStatStorage {
public:
    // Without a second argument, open is ADStorageOpen::CREATE.
    explicit ADSqliteStorage(const std::string& path, ADStorageOpen open = ADStorageOpen::CREATE);
    ~ADSqliteStorage() override;
    // Copying is deleted, so no second object can hold the same db handle.
    ADSqliteStorage(const ADSqliteStorage&) = delete;
    ADSqliteStorage& operator=(const ADSqliteStorage&) = delete;

    bool AddPupil(const std::string& name, const std::string& passwordHash) override;
    bool RemovePupil(const std::string& name) override;
    std::optional<std::string> PupilHash(const std::string& name) override;
    std::vector<ADPupilRow> Pupils() override;
    bool SetProgress(const std::string& name, int32_t points, int32_t mapNumber) override;
    std::optional<ADPupilRow> Pupil(const std::string& name) override;
    bool AddSession(int32_t id, const std::string& pupil, int64_t createdAt) override;
    std::optional<std::string> SessionPupil(int32_t id, int64_t notBefore) override;
    void AddAnswer(const ADAnswerRow& answer) override;
    // Takes a whole batch in one call, beside AddAnswer for a single row; both share the private
    // InsertAnswer helper.
    void AddAnswers(const std::vector<ADAnswerRow>& answers) override;
    std::vector<ADAnswerRow> Answers(const ADAnswerFilter& filter) override;
    int64_t AnswerCount() override;
    std::vector<ADSetCount> AnswerCounts(const ADAnswerFilter& filter) override;
    void SetTeacher(const std::string& name, const std::string& passwordHash) override;
    std::optional<std::string> TeacherHash(const std::string& name) override;
    bool RemoveTeacher(const std::string& name) override;

private:
    class Statement;
    void Exec(const char* sql);
    void CheckIntact(const std::string& path);
    void InsertAnswer(const ADAnswerRow& answer);

    std::mutex mutex;
    // Null until the constructor has opened the file.
    sqlite3* db = nullptr;
};
