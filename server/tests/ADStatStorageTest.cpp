// The storage engines, run through the same tests.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "ADAnswerQueue.h"
#include "ADStatStorage.h"
#include "StatTestDatabase.h"

namespace {
class StorageTest : public StatTestDatabase {};

ADAnswerRow Answer(const std::string& pupil, int64_t time, const std::string& set, bool right) {
    return {pupil, time, set, "P1", 2, "What is 1/2 + 1/4?", "|0,75", right ? "|0,75" : "|0,5", right};
}
} // namespace

TEST_P(StorageTest, PupilsSessionsAndProgress) {
    auto storage = ADOpenStatStorage(db);
    EXPECT_TRUE(storage->AddPupil("Kari", "hash-k"));
    EXPECT_FALSE(storage->AddPupil("Kari", "other")); // names are unique
    EXPECT_TRUE(storage->AddPupil("\xC3\x85se", "hash-a"));
    EXPECT_EQ(storage->PupilHash("Kari").value_or(""), "hash-k");
    EXPECT_FALSE(storage->PupilHash("kari").has_value()); // exact names

    EXPECT_TRUE(storage->SetProgress("Kari", 1250, 3));
    EXPECT_FALSE(storage->SetProgress("Nobody", 1, 1));
    const auto kari = storage->Pupil("Kari");
    ASSERT_TRUE(kari.has_value());
    EXPECT_EQ(kari->points, 1250);
    EXPECT_EQ(kari->mapNumber, 3);

    EXPECT_TRUE(storage->AddSession(77, "Kari", 1000));
    EXPECT_FALSE(storage->AddSession(77, "\xC3\x85se", 1000)); // an id belongs to one pupil
    EXPECT_FALSE(storage->AddSession(78, "Nobody", 1000));
    EXPECT_EQ(storage->SessionPupil(77, 1000).value_or(""), "Kari");
    EXPECT_FALSE(storage->SessionPupil(77, 1001).has_value()); // expired
    EXPECT_FALSE(storage->SessionPupil(79, 0).has_value());

    storage->AddAnswer(Answer("Kari", 1000, "Fractions", true));
    storage->AddAnswer(Answer("Kari", 1001, "Fractions", false));
    EXPECT_THROW(storage->AddAnswer(Answer("Nobody", 1002, "Fractions", true)), ADStorageError);
    const auto pupils = storage->Pupils();
    ASSERT_EQ(pupils.size(), 2u);
    EXPECT_EQ(pupils[0].name, "Kari");
    EXPECT_EQ(pupils[0].answers, 2);
    EXPECT_EQ(pupils[0].rightAnswers, 1);
    EXPECT_EQ(pupils[1].answers, 0);

    // A removed pupil takes sessions and answers along.
    EXPECT_TRUE(storage->RemovePupil("Kari"));
    EXPECT_FALSE(storage->RemovePupil("Kari"));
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
        storage->SetTeacher("T", "first");
        storage->SetTeacher("T", "second");
        EXPECT_EQ(storage->TeacherHash("T").value_or(""), "second");
        EXPECT_FALSE(storage->TeacherHash("t").has_value());
    }
    // Reopened: the tables and rows are all still there.
    auto storage = ADOpenStatStorage(db);
    ASSERT_EQ(storage->Pupils().size(), 1u);
    EXPECT_EQ(storage->Pupils()[0].name, hostile);
    EXPECT_EQ(storage->Answers({hostile, 0, 0, 0}).at(0).problemSet, "x' OR '1'='1");
    EXPECT_EQ(storage->Answers({"x' OR '1'='1", 0, 0, 0}).size(), 0u);
}

TEST(StatStorage, UnopenableDatabasesThrow) {
    EXPECT_THROW(ADOpenStatStorage("/nonexistent-folder/stats.db"), ADStorageError);
    EXPECT_THROW(ADOpenStatStorage(""), ADStorageError);
    EXPECT_THROW(ADOpenStatStorage("postgresql://nobody@127.0.0.1:1/none?connect_timeout=2"), ADStorageError);
}

VOLLO_BOTH_ENGINES(StorageTest);
