// Throttles, sessions and password upgrades of the service, with two services on one database
// standing for two server processes behind a load balancer.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "ADPasswordHash.h"
#include "ADStatService.h"
#include "ADThrottle.h"
#include "StatTestDatabase.h"

TEST(Throttle, FreeFailuresThenAGrowingWaitThatIsForgotten) {
    // Read from the cases, the policy gives 3 free failures, then a wait of 1 s that doubles: 5
    // failures wait 2 s, 6 wait 4 s, 9 wait 32 s, and 10 would wait 64 s but is capped at 60. The
    // wait counts from the last failure, and after 900 s the count is forgotten.
    const ADThrottlePolicy policy{3, 1, 60, 900};
    struct Case {
        int64_t failures;
        int64_t secondsSince;
        int64_t wait;
    } cases[] = {
        {0, 0, 0},  {3, 0, 0},   {4, 0, 1},    {5, 0, 2},    {6, 0, 4},    {6, 3, 1},     {6, 4, 0},
        {9, 0, 32}, {10, 0, 60}, {200, 0, 60}, {200, 59, 1}, {200, 60, 0}, {200, 899, 0}, {4, 900, 0},
    };
    for (const Case& c : cases) {
        // Every case has its last failure at 1000, and secondsSince moves the check time.
        const ADThrottleState state{c.failures, 1000};
        EXPECT_EQ(ADThrottleWait(policy, state, 1000 + c.secondsSince), c.wait)
            << c.failures << " failures, " << c.secondsSince << " s ago";
    }
    // A count that was forgotten starts again at one; forgiving takes back one or all.
    EXPECT_EQ(ADThrottleFail(policy, {7, 1000}, 1000 + 900).failures, 1);
    EXPECT_EQ(ADThrottleFail(policy, {7, 1000}, 1001).failures, 8);
    // Five failures wait 2 s, so at 1001 Take refuses. At 1002 it allows the try and returns the
    // count raised to 6.
    EXPECT_FALSE(ADThrottleTake(policy, {5, 1000}, 1001).has_value());
    EXPECT_EQ(ADThrottleTake(policy, {5, 1000}, 1002)->failures, 6);
    EXPECT_EQ(ADThrottleForgive({5, 1000}, false).failures, 4);
    EXPECT_EQ(ADThrottleForgive({5, 1000}, true).failures, 0);
}

namespace {
constexpr const char* kGuesser = "10.0.0.66";
constexpr const char* kClassroom = "10.0.0.7";

// Two services on one database, with one clock.
class SharedStateTest : public StatTestDatabase {
protected:
    // When the base class skips or fails, for example when an engine is missing, the services are
    // not built.
    void SetUp() override {
        StatTestDatabase::SetUp();
        if (IsSkipped() || HasFailure()) {
            return;
        }
        // Both services share one database and read the same atomic clock, so a test moves time
        // for both processes at once.
        for (int i = 0; i < 2; ++i) {
            storages[i] = ADOpenStatStorage(db);
            services[i] = std::make_unique<ADStatService>(*storages[i], StatTestServiceOptions());
            services[i]->clock = [this] { return now.load(); };
        }
        // Each pupil's password is the name in lower case.
        ASSERT_TRUE(services[0]->AddPupil("Ola", "ola"));
        ASSERT_TRUE(services[0]->AddPupil("Kari", "kari"));
    }

    std::atomic<int64_t> now{1'000'000'020};
    std::unique_ptr<ADStatStorage> storages[2];
    std::unique_ptr<ADStatService> services[2];
};
} // namespace

TEST_P(SharedStateTest, TheRightPasswordFromACleanAddressIsAcceptedWhileTheGuesserWaits) {
    // Twenty wrong guesses from one address, spread out so that each one is checked.
    for (int i = 0; i < 20; ++i) {
        // Result 1 is a wrong password. Alternating the services means the failure count must be
        // kept in the shared database.
        EXPECT_EQ(services[i % 2]->CheckPupil("Ola,guess" + std::to_string(i), kGuesser).result, 1) << i;
        now += 61;
    }
    // Stepping back puts the next checks at the time of the last guess, while the guesser's wait
    // is still running.
    now -= 61;
    EXPECT_EQ(services[0]->CheckPupil("Ola,ola", kClassroom).status, 200);
    EXPECT_EQ(services[1]->ServerId("Ola,ola", kClassroom).status, 200);
    EXPECT_GT(services[1]->ServerId("Ola,ola", kClassroom).result, 0);
    // The guesser's address waits, whichever process it reaches, even with the right password.
    EXPECT_EQ(services[0]->CheckPupil("Ola,ola", kGuesser).status, 429);
    EXPECT_EQ(services[1]->CheckPupil("Ola,guess", kGuesser).status, 429);
    // The wait ends; it never becomes a lock.
    now += ADStatServiceOptions().perNameAndAddress.maxWait;
    EXPECT_EQ(services[1]->CheckPupil("Ola,ola", kGuesser).result, 0);
}

TEST_P(SharedStateTest, GuessingAcrossManyNamesFromOneAddressIsSlowedToo) {
    // Each wrong check uses a different name, so only the count per address can reach its free
    // failures plus one.
    const int free = ADStatServiceOptions().perAddress.freeFailures;
    for (int i = 0; i <= free; ++i) {
        EXPECT_EQ(services[i % 2]->CheckPupil("Name" + std::to_string(i) + ",guess", kGuesser).result, 1)
            << i;
    }
    // After that even Kari's right password from that address waits, while the classroom address
    // is unaffected.
    EXPECT_EQ(services[0]->CheckPupil("Kari,kari", kGuesser).status, 429);
    EXPECT_EQ(services[1]->CheckPupil("Kari,kari", kClassroom).result, 0);
}

TEST_P(SharedStateTest, ConcurrentChecksCannotPassTheLimitTogether) {
    // Twelve wrong checks at once through both services: only the free failures and one more are
    // checked, whatever the order.
    std::atomic<int> checked{0};
    std::atomic<int> refused{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 12; ++i) {
        threads.emplace_back([this, i, &checked, &refused] {
            const ADStatReply reply = services[i % 2]->CheckPupil("Kari,wrong" + std::to_string(i), kGuesser);
            (reply.status == 429 ? refused : checked) += 1;
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Exactly the free failures plus one reach the password check. Every other call gets 429.
    EXPECT_EQ(checked, ADStatServiceOptions().perNameAndAddress.freeFailures + 1);
    EXPECT_EQ(refused, 12 - checked);
}

TEST_P(SharedStateTest, InvalidSessionIdsAreThrottledPerAddress) {
    const int32_t session = services[0]->ServerId("Ola,ola", kClassroom).result;
    ASSERT_GT(session, 0);
    const std::string line = ";Fractions;P1;2;1 + 1;|2;|2;Yes";
    const int free = ADStatServiceOptions().sessionsPerAddress.freeFailures;
    // One more than the free number of wrong session ids from one address each get 403.
    for (int i = 0; i <= free; ++i) {
        EXPECT_EQ(services[i % 2]->SendResult("Ola;" + std::to_string(1000 + i) + line, kGuesser).status,
                  403);
    }
    // After that, even the valid session id sent from that address gets 429.
    EXPECT_EQ(services[0]->SendResult("Ola;" + std::to_string(session) + line, kGuesser).status, 429);
    EXPECT_EQ(services[1]->SendResult("Ola;999" + line, kGuesser).status, 429);
    // The pupil's own PC sends on, through either process.
    EXPECT_EQ(services[1]->SendResult("Ola;" + std::to_string(session) + line, kClassroom).status, 200);
    EXPECT_EQ(services[0]->SaveProgress("Ola;" + std::to_string(session) + ";5;1", kClassroom).status, 200);
    // Only the classroom's SendResult stored an answer; SaveProgress does not add one.
    EXPECT_EQ(storages[0]->AnswerCount(), 1);
}

TEST_P(SharedStateTest, ANewLogInEndsTheOlderSessionsUnlessSeveralPcsAreAllowed) {
    const int32_t first = services[0]->ServerId("Ola,ola", kClassroom).result;
    const int32_t kari = services[0]->ServerId("Kari,kari", kClassroom).result;
    const int32_t second = services[1]->ServerId("Ola,ola", kClassroom).result;
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    const std::string line = ";Fractions;P1;2;1 + 1;|2;|2;Yes";
    // Ola's second log-in ended the first session but not Kari's, so a new log-in ends only that
    // pupil's older sessions.
    EXPECT_EQ(services[0]->SendResult("Ola;" + std::to_string(first) + line, kClassroom).status, 403);
    EXPECT_EQ(services[0]->SendResult("Ola;" + std::to_string(second) + line, kClassroom).status, 200);
    EXPECT_EQ(services[0]->SendResult("Kari;" + std::to_string(kari) + line, kClassroom).status, 200);

    ADStatServiceOptions several = StatTestServiceOptions();
    // With severalPcs on, a third log-in leaves the second session valid.
    several.severalPcs = true;
    ADStatService lenient(*storages[0], several);
    lenient.clock = [this] { return now.load(); };
    const int32_t third = lenient.ServerId("Ola,ola", kClassroom).result;
    ASSERT_GT(third, 0);
    EXPECT_EQ(lenient.SendResult("Ola;" + std::to_string(second) + line, kClassroom).status, 200);
    EXPECT_EQ(lenient.SendResult("Ola;" + std::to_string(third) + line, kClassroom).status, 200);
}

TEST_P(SharedStateTest, OldHashesAreMadeAgainAtTheNextRightLogIn) {
    // A pupil from before: the library's interactive cost, not the server's.
    ASSERT_TRUE(storages[0]->AddPupil("Åse", ADHashPassword("åse")));
    const ADPasswordCost cost = StatTestServiceOptions().passwordCost;
    ASSERT_TRUE(ADPasswordNeedsRehash(*storages[0]->PupilHash("Åse"), cost));
    // A wrong password leaves the old hash as it was.
    EXPECT_EQ(services[0]->CheckPupil("Åse,wrong", kClassroom).result, 1);
    EXPECT_TRUE(ADPasswordNeedsRehash(*storages[0]->PupilHash("Åse"), cost)); // not on a wrong one
    // The right password stores a hash at the server's cost, and service 1 verifies against the
    // new hash.
    EXPECT_EQ(services[0]->CheckPupil("Åse,åse", kClassroom).result, 0);
    const std::string upgraded = *storages[0]->PupilHash("Åse");
    EXPECT_FALSE(ADPasswordNeedsRehash(upgraded, cost));
    EXPECT_TRUE(ADVerifyPassword(upgraded, "åse"));
    EXPECT_EQ(services[1]->FetchProgress("Åse,åse", kClassroom).result, 0);
}

TEST_P(SharedStateTest, ReportSessionsHoldInEveryProcessAndEndInAll) {
    ASSERT_TRUE(services[0]->AddTeacher("Lærer", "teach"));
    const ADTeacherLogin login = services[0]->TeacherLogin("Lærer", "teach", kClassroom);
    ASSERT_FALSE(login.token.empty());
    EXPECT_TRUE(services[1]->TeacherSessionValid(login.token));
    // The token with one extra character is rejected. A logout through service 1 ends the session
    // for service 0 as well.
    EXPECT_FALSE(services[1]->TeacherSessionValid(login.token + "0"));
    services[1]->TeacherLogout(login.token);
    EXPECT_FALSE(services[0]->TeacherSessionValid(login.token));

    const ADTeacherLogin again = services[1]->TeacherLogin("Lærer", "teach", kClassroom);
    ASSERT_FALSE(again.token.empty());
    now += ADStatService::kTeacherSessionSeconds;
    EXPECT_FALSE(services[0]->TeacherSessionValid(again.token)); // expired
    // After the sessions are cleared, four wrong guesses from one address throttle the fifth. The
    // right password from the classroom still gets a token.
    storages[0]->EndTeacherSessionsOf("Lærer");
    for (int i = 0; i < 4; ++i) {
        services[0]->TeacherLogin("Lærer", "guess", kGuesser);
    }
    EXPECT_TRUE(services[1]->TeacherLogin("Lærer", "guess", kGuesser).throttled);
    EXPECT_FALSE(services[1]->TeacherLogin("Lærer", "teach", kClassroom).token.empty());
}

TEST_P(SharedStateTest, ATeachersNewPasswordEndsTheGameAndFormsNeedTheSessionsToken) {
    const int32_t session = services[0]->ServerId("Ola,ola", kClassroom).result;
    ASSERT_GT(session, 0);
    EXPECT_TRUE(services[1]->SetPupilPassword("Ola", "ny"));
    // An unknown pupil, or a password longer than kMaxPassword, is refused.
    EXPECT_FALSE(services[1]->SetPupilPassword("Nobody", "ny"));
    EXPECT_FALSE(services[1]->SetPupilPassword("Ola", std::string(ADStatService::kMaxPassword + 1, 'x')));
    // After the change the old password fails, the new one works, and the session from before the
    // change gets 403.
    EXPECT_EQ(services[0]->CheckPupil("Ola,ola", kClassroom).result, 1);
    EXPECT_EQ(services[0]->CheckPupil("Ola,ny", kClassroom).result, 0);
    const std::string line = ";Fractions;P1;2;1 + 1;|2;|2;Yes";
    EXPECT_EQ(services[0]->SendResult("Ola;" + std::to_string(session) + line, kClassroom).status, 403);

    const std::string made = ADStatService::MakePassword();
    EXPECT_EQ(made.size(), ADStatService::kMadePasswordLength);
    // Two calls giving the same password would fail this check.
    EXPECT_EQ(made.find_first_of("01ilo"), std::string::npos); // no look-alikes
    EXPECT_NE(made, ADStatService::MakePassword());

    ASSERT_TRUE(services[0]->AddTeacher("Lærer", "teach"));
    const std::string token = services[0]->TeacherLogin("Lærer", "teach", kClassroom).token;
    const std::string other = services[0]->TeacherLogin("Lærer", "teach", kClassroom).token;
    EXPECT_EQ(services[1]->TeacherOf(token).value_or(""), "Lærer");
    EXPECT_TRUE(ADStatService::FormTokenValid(token, ADStatService::FormToken(token)));
    // A form token is valid only with the session token it was made from. An empty session token
    // never validates.
    EXPECT_FALSE(ADStatService::FormTokenValid(token, ADStatService::FormToken(other)));
    EXPECT_FALSE(ADStatService::FormTokenValid(token, ""));
    EXPECT_FALSE(ADStatService::FormTokenValid("", ADStatService::FormToken("")));
}

TEST_P(SharedStateTest, AnswersPastTheKeptDaysAreForgotten) {
    const int32_t session = services[0]->ServerId("Kari,kari", kClassroom).result;
    const std::string line = ";Fractions;P1;2;1 + 1;|2;|2;Yes";
    ASSERT_EQ(services[0]->SendResult("Kari;" + std::to_string(session) + line, kClassroom).status, 200);
    now += 3600;
    ASSERT_EQ(services[0]->SendResult("Kari;" + std::to_string(session) + line, kClassroom).status, 200);
    // Without keepDays set, no answer is deleted.
    EXPECT_EQ(services[0]->ForgetOldAnswers(), 0); // keeps every answer unless told
    ADStatServiceOptions keeping = StatTestServiceOptions();
    keeping.keepDays = 30;
    ADStatService forgetting(*storages[1], keeping);
    // The answers were sent at T and T + 3600, and now is T + 3600. The clock reads T + 30 days +
    // 1800, so the first answer is 30 days and half an hour old and is deleted, while the second
    // is kept. storages[1] uses the same database as storages[0].
    forgetting.clock = [this] { return now.load() + 30 * 24 * 3600 - 1800; };
    EXPECT_EQ(forgetting.ForgetOldAnswers(), 1); // the older, 30 days and a half hour ago
    EXPECT_EQ(storages[0]->AnswerCount(), 1);
}

// This runs the SharedStateTest cases for each engine, like StorageTest.
VOLLO_BOTH_ENGINES(SharedStateTest);
