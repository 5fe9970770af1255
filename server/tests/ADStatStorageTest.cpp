// The storage engines, run through the same tests.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sqlite3.h>
#include <thread>

#include "ADAnswerQueue.h"
#include "ADStatStorage.h"
#include "StatTestDatabase.h"
#include "ThrowawayPostgres.h"

namespace {
// The storage tests get the database from StatTestDatabase, and each TEST_P below runs once per
// engine parameter.
class StorageTest : public StatTestDatabase {};

// The answer has a fixed problem, difficulty and question. The given answer equals the expected
// one only when right is true.
ADAnswerRow Answer(const std::string& pupil, int64_t time, const std::string& set, bool right) {
    return {pupil, time, set, "P1", 2, "What is 1/2 + 1/4?", "|0,75", right ? "|0,75" : "|0,5", right};
}
} // namespace

TEST_P(StorageTest, PupilsSessionsAndProgress) {
    auto storage = ADOpenStatStorage(db);
    EXPECT_TRUE(storage->AddPupil("Kari", "hash-k"));
    // The refused duplicate also leaves the first hash in place, as the "hash-k" lookup below
    // shows.
    EXPECT_FALSE(storage->AddPupil("Kari", "other")); // names are unique
    EXPECT_TRUE(storage->AddPupil("\xC3\x85se", "hash-a"));
    EXPECT_EQ(storage->PupilHash("Kari").value_or(""), "hash-k");
    // Lookups are case-sensitive: "kari" finds nothing.
    EXPECT_FALSE(storage->PupilHash("kari").has_value()); // exact names

    EXPECT_TRUE(storage->SetProgress("Kari", 1250, 3));
    EXPECT_FALSE(storage->SetProgress("Nobody", 1, 1));
    const auto kari = storage->Pupil("Kari");
    ASSERT_TRUE(kari.has_value());
    EXPECT_EQ(kari->points, 1250);
    EXPECT_EQ(kari->mapNumber, 3);
    // A new pupil starts with adventureCompleted 0. Setting it once survives a later SetProgress.
    EXPECT_EQ(kari->adventureCompleted, 0);
    EXPECT_TRUE(storage->SetAdventureCompleted("Kari"));
    EXPECT_FALSE(storage->SetAdventureCompleted("Nobody"));
    EXPECT_EQ(storage->Pupil("Kari")->adventureCompleted, 1);
    EXPECT_TRUE(storage->SetProgress("Kari", 1250, 3)); // progress without the field keeps it
    EXPECT_EQ(storage->Pupil("Kari")->adventureCompleted, 1);

    // Session id 77 is bound to Kari. Reusing it for another pupil, or giving a session to an
    // unknown pupil, returns false. A lookup at 1000 finds Kari, and at 1001 it finds nothing.
    EXPECT_TRUE(storage->AddSession(77, "Kari", 1000));
    EXPECT_FALSE(storage->AddSession(77, "\xC3\x85se", 1000)); // an id belongs to one pupil
    EXPECT_FALSE(storage->AddSession(78, "Nobody", 1000));
    EXPECT_EQ(storage->SessionPupil(77, 1000).value_or(""), "Kari");
    EXPECT_FALSE(storage->SessionPupil(77, 1001).has_value()); // expired
    EXPECT_FALSE(storage->SessionPupil(79, 0).has_value());

    storage->AddAnswer(Answer("Kari", 1000, "Fractions", true));
    storage->AddAnswer(Answer("Kari", 1001, "Fractions", false));
    // An answer for an unknown pupil throws ADStorageError instead of returning false.
    EXPECT_THROW(storage->AddAnswer(Answer("Nobody", 1002, "Fractions", true)), ADStorageError);
    // Kari comes first with two answers, one of them right; Åse is listed with none.
    const auto pupils = storage->Pupils();
    ASSERT_EQ(pupils.size(), 2u);
    EXPECT_EQ(pupils[0].name, "Kari");
    EXPECT_EQ(pupils[0].answers, 2);
    EXPECT_EQ(pupils[0].rightAnswers, 1);
    EXPECT_EQ(pupils[1].answers, 0);

    // A removed pupil takes sessions and answers along.
    EXPECT_TRUE(storage->RemovePupil("Kari"));
    EXPECT_FALSE(storage->RemovePupil("Kari"));
    // Removing the pupil also removed session 77 and both answers.
    EXPECT_FALSE(storage->SessionPupil(77, 0).has_value());
    EXPECT_EQ(storage->AnswerCount(), 0);
}

TEST_P(StorageTest, AnswersFilteredByPupilAndTimeNewestFirst) {
    auto storage = ADOpenStatStorage(db);
    storage->AddPupil("Kari", "h");
    storage->AddPupil("Ola", "h");
    storage->AddAnswer(Answer("Kari", 100, "Fractions", true));
    storage->AddAnswer(Answer("Ola", 200, "Geometry", false));
    storage->AddAnswer(Answer("Kari", 300, "Geometry", true));
    EXPECT_EQ(storage->AnswerCount(), 3);

    // The filter fields are pupil, fromTime, toTime and limit. fromTime is inclusive (100 is kept
    // with from 100), toTime is exclusive (300 is dropped with to 300), zero means no bound or no
    // limit, and an unknown pupil matches nothing.
    struct Case {
        ADAnswerFilter filter;
        std::vector<int64_t> times;
    } cases[] = {
        {{}, {300, 200, 100}},           {{"Kari", 0, 0, 0}, {300, 100}}, {{"", 150, 0, 0}, {300, 200}},
        {{"", 100, 300, 0}, {200, 100}}, {{"", 0, 0, 1}, {300}},          {{"Nobody", 0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        std::vector<int64_t> times;
        for (const ADAnswerRow& row : storage->Answers(c.filter)) {
            times.push_back(row.time);
        }
        EXPECT_EQ(times, c.times) << c.filter.pupil << " " << c.filter.fromTime << " " << c.filter.toTime;
    }
    // A limit of 1 returns the newest row, and every field comes back as stored.
    const ADAnswerRow newest = storage->Answers({"", 0, 0, 1}).at(0);
    EXPECT_EQ(newest.pupil, "Kari");
    EXPECT_EQ(newest.problemSet, "Geometry");
    EXPECT_EQ(newest.difficulty, 2);
    EXPECT_EQ(newest.question, "What is 1/2 + 1/4?");
    EXPECT_EQ(newest.expected, "|0,75");
    EXPECT_TRUE(newest.right);
}

TEST_P(StorageTest, ABatchOfAnswersIsStoredAllOrNone) {
    auto storage = ADOpenStatStorage(db);
    storage->AddPupil("Kari", "h");
    storage->AddAnswers({Answer("Kari", 1, "A", true), Answer("Kari", 2, "A", false)});
    EXPECT_EQ(storage->AnswerCount(), 2);
    // The batch with an unknown pupil throws, and the count stays 2, so Kari's valid answer at
    // time 3 was not kept either.
    EXPECT_THROW(storage->AddAnswers({Answer("Kari", 3, "A", true), Answer("Nobody", 4, "A", true)}),
                 ADStorageError);
    EXPECT_EQ(storage->AnswerCount(), 2);
    storage->AddAnswer(Answer("Kari", 5, "A", true)); // the connection is usable afterwards
    EXPECT_EQ(storage->AnswerCount(), 3);

    // The group commit keeps the good answers of a batch that holds a bad one.
    ADAnswerQueue queue(*storage);
    std::vector<std::thread> callers;
    std::atomic<int> refused{0};
    for (int i = 0; i < 16; ++i) {
        callers.emplace_back([&, i] {
            try {
                queue.Add(Answer(i % 4 == 0 ? "Nobody" : "Kari", 10 + i, "B", true));
            } catch (const ADStorageError&) {
                ++refused;
            }
        });
    }
    for (std::thread& caller : callers) {
        caller.join();
    }
    EXPECT_EQ(refused, 4);
    EXPECT_EQ(storage->AnswerCount(), 3 + 12);
}

TEST_P(StorageTest, SqlLookingTextIsStoredAsText) {
    const std::string hostile = "Robert'); DROP TABLE pupils; --";
    {
        auto storage = ADOpenStatStorage(db);
        EXPECT_TRUE(storage->AddPupil(hostile, "h"));
        storage->AddAnswer(
            {hostile, 5, "x' OR '1'='1", "p", 1, "q\"; DELETE FROM answers; --", "e", "g", true});
        // A second SetTeacher replaces the hash, and teacher lookups are case-sensitive too.
        storage->SetTeacher("T", "first");
        storage->SetTeacher("T", "second");
        EXPECT_EQ(storage->TeacherHash("T").value_or(""), "second");
        EXPECT_FALSE(storage->TeacherHash("t").has_value());
    }
    // Reopened: the tables and rows are all still there.
    auto storage = ADOpenStatStorage(db);
    ASSERT_EQ(storage->Pupils().size(), 1u);
    EXPECT_EQ(storage->Pupils()[0].name, hostile);
    // The quote-laden set name comes back unchanged. Used as a pupil name it matches nothing.
    EXPECT_EQ(storage->Answers({hostile, 0, 0, 0}).at(0).problemSet, "x' OR '1'='1");
    EXPECT_EQ(storage->Answers({"x' OR '1'='1", 0, 0, 0}).size(), 0u);
}

TEST_P(StorageTest, ATextWithANulByteIsRefusedByBothEnginesAlike) {
    auto storage = ADOpenStatStorage(db);
    ASSERT_TRUE(storage->AddPupil("Kari", "h"));
    const std::string nul("before\0after", 12);
    ADAnswerRow answer = Answer("Kari", 1, "A", true);
    answer.question = nul;
    EXPECT_THROW(storage->AddAnswer(answer), ADStorageError);
    answer = Answer("Kari", 1, nul, true);
    EXPECT_THROW(storage->AddAnswers({Answer("Kari", 1, "A", true), answer}), ADStorageError);
    EXPECT_THROW(storage->AddPupil(nul, "h"), ADStorageError);
    EXPECT_THROW(storage->SetTeacher(nul, "h"), ADStorageError);
    // None of the failed calls left anything behind: no answers, and only Kari as a pupil.
    EXPECT_EQ(storage->AnswerCount(), 0);
    EXPECT_EQ(storage->Pupils().size(), 1u);
    storage->AddAnswer(Answer("Kari", 2, "A", true)); // and the connection still works
    EXPECT_EQ(storage->AnswerCount(), 1);
}

TEST_P(StorageTest, AnswersComeInPagesAndAreCountedPerSetByTheDatabase) {
    auto storage = ADOpenStatStorage(db);
    storage->AddPupil("Kari", "h");
    storage->AddPupil("Ola", "h");
    std::vector<ADAnswerRow> answers;
    // The 25 answers have times 100..124. Those with i % 5 == 0 belong to Ola, even i go to "Even"
    // (13) and odd i to "Odd" (12). An answer is right when i % 3 == 0.
    for (int i = 0; i < 25; ++i) {
        answers.push_back(
            Answer(i % 5 == 0 ? "Ola" : "Kari", 100 + i, i % 2 == 0 ? "Even" : "Odd", i % 3 == 0));
    }
    storage->AddAnswers(answers);
    std::vector<int64_t> seen;
    // Offsets 0, 10 and 20 with limit 10 give pages of 10, 10 and 5. Together they must list times
    // 124 down to 100.
    for (int64_t offset = 0; offset < 30; offset += 10) {
        const auto page = storage->Answers({"", 0, 0, 10, offset});
        EXPECT_EQ(page.size(), offset < 20 ? 10u : 5u);
        for (const ADAnswerRow& row : page) {
            seen.push_back(row.time);
        }
    }
    ASSERT_EQ(seen.size(), 25u);
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i], 124 - static_cast<int64_t>(i)); // newest first, none twice, none left out
    }
    // Ola's times, newest first, are 120, 115, 110, 105, 100. Offset 2 with limit 2 starts at 110.
    EXPECT_EQ(storage->Answers({"Ola", 0, 0, 2, 2}).at(0).time, 110);

    // For all answers: Even right at 0, 6, 12, 18, 24 gives 5 right and 8 wrong; Odd right at 3,
    // 9, 15, 21 gives 4 and 8. Ola (0, 10, 20 / 5, 15) gives 1/2 and 1/1, and from 120 (20..24)
    // gives the same. Sets come in name order.
    struct Case {
        ADAnswerFilter filter;
        std::vector<std::tuple<std::string, int64_t, int64_t>> counts; // set, right, wrong
    } cases[] = {
        {{}, {{"Even", 5, 8}, {"Odd", 4, 8}}},
        {{"Ola", 0, 0, 1, 3}, {{"Even", 1, 2}, {"Odd", 1, 1}}}, // limit and offset do not count
        {{"", 120, 0, 0, 0}, {{"Even", 1, 2}, {"Odd", 1, 1}}},
        {{"Nobody", 0, 0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::tuple<std::string, int64_t, int64_t>> counts;
        for (const ADSetCount& count : storage->AnswerCounts(c.filter)) {
            counts.emplace_back(count.problemSet, count.right, count.wrong);
        }
        EXPECT_EQ(counts, c.counts) << c.filter.pupil << " from " << c.filter.fromTime;
    }
}

TEST_P(StorageTest, AnExistingDatabaseIsNeverMadeByMistake) {
    // Nothing made yet: opening what exists refuses, and leaves nothing behind.
    EXPECT_THROW(ADOpenStatStorage(db, ADStorageOpen::EXISTING), ADStorageMissing);
    // Only the SQLite engine has a file whose absence can be checked.
    if (GetParam() == "sqlite") {
        EXPECT_FALSE(std::filesystem::exists(db));
    }
    // Opening in the default mode creates the database. After that, EXISTING succeeds.
    ADOpenStatStorage(db)->SetTeacher("T", "h");
    auto storage = ADOpenStatStorage(db, ADStorageOpen::EXISTING);
    EXPECT_TRUE(storage->TeacherHash("T").has_value());
    EXPECT_TRUE(storage->RemoveTeacher("T"));
    EXPECT_FALSE(storage->RemoveTeacher("T"));
    EXPECT_FALSE(storage->TeacherHash("T").has_value());
}

TEST_P(StorageTest, ClassesMoveTogetherAndOldAnswersAreDeleted) {
    auto storage = ADOpenStatStorage(db);
    for (const char* name : {"Kari", "Ola", "Per"}) {
        ASSERT_TRUE(storage->AddPupil(name, "h"));
    }
    EXPECT_TRUE(storage->SetPupilClass("Kari", "5A"));
    EXPECT_TRUE(storage->SetPupilClass("Ola", "5A"));
    EXPECT_FALSE(storage->SetPupilClass("Nobody", "5A"));
    // A pupil never given a class shows an empty class name.
    EXPECT_EQ(storage->Pupil("Per")->className, ""); // no class until given one
    // MoveClass returns how many pupils moved: 2 the first time, then 0 because 5A is empty.
    EXPECT_EQ(storage->MoveClass("5A", "6A"), 2);
    EXPECT_EQ(storage->MoveClass("5A", "6A"), 0);
    EXPECT_EQ(storage->Pupil("Kari")->className, "6A");
    EXPECT_EQ(storage->Pupils()[1].className, "6A"); // Ola, in name order
    EXPECT_EQ(storage->Pupils()[2].className, "");

    storage->AddAnswers(
        {Answer("Kari", 100, "A", true), Answer("Kari", 200, "A", false), Answer("Ola", 150, "A", true)});
    // With only toTime 160 set, the answers at 100 and 150 are deleted, and the one at 200 is
    // left.
    ADAnswerFilter older;
    older.toTime = 160;
    EXPECT_EQ(storage->DeleteAnswers(older), 2);
    const auto left = storage->Answers({});
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].time, 200);
}

TEST(StatStorage, ASqliteFileFromBeforeClassesGetsTheNewColumns) {
    char pattern[] = "/tmp/vollo-old-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string db = std::string(pattern) + "/stats.db";
    {
        sqlite3* old = nullptr;
        ASSERT_EQ(sqlite3_open(db.c_str(), &old), SQLITE_OK);
        // This table lacks the class and adventure columns. Opening it with EXISTING must add them
        // and keep Kari's 12 points.
        ASSERT_EQ(
            sqlite3_exec(old,
                         "CREATE TABLE pupils (name TEXT PRIMARY KEY, hash TEXT NOT NULL, points INTEGER NOT "
                         "NULL DEFAULT 0, map_number INTEGER NOT NULL DEFAULT 0);"
                         "INSERT INTO pupils(name, hash, points) VALUES ('Kari', 'h', 12);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(old);
    }
    auto storage = ADOpenStatStorage(db, ADStorageOpen::EXISTING);
    ASSERT_TRUE(storage->Pupil("Kari").has_value());
    EXPECT_EQ(storage->Pupil("Kari")->points, 12);
    EXPECT_TRUE(storage->SetPupilClass("Kari", "5A"));
    EXPECT_EQ(storage->Pupils()[0].className, "5A");
    // ... and the adventure's completion, not reached by anybody yet.
    EXPECT_EQ(storage->Pupil("Kari")->adventureCompleted, 0);
    EXPECT_TRUE(storage->SetAdventureCompleted("Kari"));
    EXPECT_EQ(storage->Pupil("Kari")->adventureCompleted, 1);
    // The storage is closed before its folder is removed.
    storage.reset();
    std::filesystem::remove_all(pattern);
}

TEST(StatStorage, PostgresqlAnswersTheFirstCallAfterItsServerRestarted) {
    std::string whyNot;
    const std::string db = ThrowawayPostgresDatabase(whyNot);
    // An empty database string means no throwaway server. A reason containing "(fatal)" fails the
    // test; any other reason skips it.
    if (db.empty()) {
        if (whyNot.find("(fatal)") != std::string::npos) {
            FAIL() << whyNot;
        }
        GTEST_SKIP() << whyNot;
    }
    auto storage = ADOpenStatStorage(db);
    ASSERT_TRUE(storage->AddPupil("Kari", "h"));
    // After each restart the first call on the existing storage object must still work: first a
    // plain lookup, then a batch insert.
    ASSERT_TRUE(ThrowawayPostgresRestart());
    EXPECT_EQ(storage->PupilHash("Kari").value_or(""), "h");
    ASSERT_TRUE(ThrowawayPostgresRestart());
    storage->AddAnswers({Answer("Kari", 1, "A", true), Answer("Kari", 2, "A", false)}); // a transaction first
    EXPECT_EQ(storage->AnswerCount(), 2);
}

TEST(StatStorage, ADamagedSqliteFileIsRefusedWithAClearMessage) {
    char pattern[] = "/tmp/vollo-damaged-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    const std::string db = folder + "/stats.db";
    {
        auto storage = ADOpenStatStorage(db);
        storage->AddPupil("Kari", "h");
        // 400 answers grow the file past 8 pages of 4096 bytes, which leaves middle pages to
        // overwrite.
        std::vector<ADAnswerRow> answers(400, Answer("Kari", 1, "Fractions", true));
        storage->AddAnswers(answers);
    } // closed: the write-ahead log is folded into the file
    const auto size = std::filesystem::file_size(db);
    ASSERT_GT(size, 8u * 4096u);
    {
        // Scribble over the middle pages, as a failing disk would.
        std::fstream file(db, std::ios::in | std::ios::out | std::ios::binary);
        // Four pages starting at byte 3 * 4096 are overwritten with one repeated byte.
        file.seekp(static_cast<std::streamoff>(3 * 4096));
        const std::string noise(4 * 4096, '\x5A');
        file.write(noise.data(), static_cast<std::streamsize>(noise.size()));
    }
    try {
        ADOpenStatStorage(db, ADStorageOpen::EXISTING);
        ADD_FAILURE() << "a damaged file was opened";
    } catch (const ADStorageError& e) {
        // The error message must name the file's path with "is damaged" and mention a backup.
        EXPECT_NE(std::string(e.what()).find(db + " is damaged"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("backup"), std::string::npos) << e.what();
    }
    std::filesystem::remove_all(folder);
}

TEST(StatStorage, UnopenableDatabasesThrow) {
    // These three fail: a folder that does not exist, an empty path, and a PostgreSQL address on
    // port 1 whose connect_timeout=2 makes the failure come within seconds.
    EXPECT_THROW(ADOpenStatStorage("/nonexistent-folder/stats.db"), ADStorageError);
    EXPECT_THROW(ADOpenStatStorage(""), ADStorageError);
    EXPECT_THROW(ADOpenStatStorage("postgresql://nobody@127.0.0.1:1/none?connect_timeout=2"), ADStorageError);
}

// This runs the StorageTest cases for each engine. The parameter names the engine, as the
// GetParam() check above compares it with "sqlite".
VOLLO_BOTH_ENGINES(StorageTest);
