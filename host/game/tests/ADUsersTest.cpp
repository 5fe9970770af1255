/*
 * Tests the pupil list: single-user log-ins against stored records, multi-user log-ins that create
 * a record per session from a statistics server, ranking, and the users.json file with hashed
 * passwords. TableServer stands in for the server. It answers each ADStatMethod from its public
 * fields and records every call as the method's number followed by the text sent. The file tests
 * each run in their own temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

#include "ADStatClient.h"
#include "ADUsers.h"

TEST(ADUsers, SingleUserLoginAndFindByName) {
    ADUsers users;
    ADUser* demo = users.AddUser("Demouser", "");
    users.AddUser("\xC5se", "Secret");
    EXPECT_EQ(users.Login("Demouser", ""), demo);
    // Names match with case folded, but passwords must match exactly, and an empty stored password
    // matches only an empty one.
    EXPECT_EQ(users.Login("demouser", ""), demo);
    EXPECT_EQ(users.Login("Demouser", "x"), nullptr);
    EXPECT_EQ(users.Login("\xE5SE", "secret"), nullptr); // the password keeps its case
    EXPECT_NE(users.Login("\xE5SE", "Secret"), nullptr); // å and Å are one letter
    EXPECT_EQ(users.Login("Nobody", ""), nullptr);
    EXPECT_EQ(users.Count(), 2); // single-user log-ins never add records
}

TEST(ADUsers, RecordsStartValuesAndListOperations) {
    ADUsers users;
    ADUser* user = users.AddUser("A", "p");
    EXPECT_EQ(user->helpCost, 0);
    EXPECT_EQ(user->lives, 3);
    EXPECT_EQ(user->energyTotal, 300);
    // A record made by AddUser rather than by a server log-in reports -3 here.
    EXPECT_EQ(user->ServerId(), -3);
    // At is bounds-checked on both sides: -1 and Count() both give nullptr.
    EXPECT_EQ(users.At(-1), nullptr);
    EXPECT_EQ(users.At(1), nullptr);
    EXPECT_TRUE(user->Fetch());         // nothing to fetch outside multi-user mode
    EXPECT_TRUE(user->CheckOnServer()); //
    EXPECT_FALSE(users.Save());         // the list has no file
    ADUsers other;
    ADUser* stranger = other.AddUser("B", "");
    // RemoveUser removes only a record of its own list. Another list's record gives false and
    // removes nothing.
    EXPECT_FALSE(users.RemoveUser(stranger));
    EXPECT_TRUE(users.RemoveUser(user));
    EXPECT_EQ(users.Count(), 0);
}

TEST(ADUsers, AtRankKeepsListOrderOnTies) {
    ADUsers users;
    ADUser* five = users.AddUser("a", "");
    ADUser* nineFirst = users.AddUser("b", "");
    ADUser* nineSecond = users.AddUser("c", "");
    five->points = 5;
    nineFirst->points = 9;
    nineSecond->points = 9;
    // AtRank orders by points, highest first, and ties keep list order: b comes before c at 9,
    // then a at 5.
    EXPECT_EQ(users.AtRank(0), nineFirst);
    EXPECT_EQ(users.AtRank(1), nineSecond);
    EXPECT_EQ(users.AtRank(2), five);
    EXPECT_EQ(users.AtRank(3), nullptr);
    EXPECT_EQ(users.At(0), five); // the list itself is not reordered
}

namespace {
// A statistics server that answers from a table and records what it was sent.
class TableServer : public ADStatClient {
public:
    // Each test sets these answers before calling into ADUsers.
    bool reachable = true;
    int32_t checkResult = 0;
    int32_t loginResult = 17;
    // With this text, the multi-user log-in below reads 12 points and map 4.
    std::string progress = "abc12|4";
    std::vector<std::string> sent;

    bool Call(ADStatMethod method, const std::string& text, int32_t& result, std::string& out) override {
        sent.push_back(std::to_string(static_cast<int>(method)) + " " + text);
        // A call to an unreachable server is still recorded in sent, but returns false before
        // result or out is touched.
        if (!reachable) {
            return false;
        }
        switch (method) {
        case ADStatMethod::CHECK_PUPIL:
            result = checkResult;
            break;
        case ADStatMethod::LOGIN:
            result = loginResult;
            break;
        case ADStatMethod::FETCH_PROGRESS:
            result = 0;
            out = progress;
            break;
        case ADStatMethod::SEND_RESULT:
        case ADStatMethod::SAVE_PROGRESS:
            result = 0;
            break;
        }
        return true;
    }
    bool Reachable() override { return reachable; }
};
} // namespace

TEST(ADUsers, MultiUserLoginReadsProgressFromTheServer) {
    TableServer server;
    ADUsers users;
    users.SetMultiUser(true);
    users.SetStatClient(&server);
    // The log-in creates a record from CHECK_PUPIL answering 0, with loginResult 17 as its server
    // id and the fetched progress.
    ADUser* user = users.Login("Kari", "pw");
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->points, 12);
    EXPECT_EQ(user->mapNumber, 4);
    EXPECT_EQ(user->ServerId(), 17);
    user->SendResult("line");
    // SendResult sends name;serverId;line, recorded here after the method's number.
    EXPECT_EQ(server.sent.back(), "3 Kari;17;line");

    server.progress = "abc";
    ADUser* again = users.Login("Kari", "pw"); // a new record per log-in
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, user);
    // A progress text without numbers leaves points and map at 0.
    EXPECT_EQ(again->points, 0);
    EXPECT_EQ(again->mapNumber, 0);
    EXPECT_EQ(users.Count(), 2);

    // Save stores every log-in's progress on the server under its own session.
    user->points = 1500;
    user->mapNumber = 3;
    server.sent.clear();
    EXPECT_TRUE(users.Save());
    ASSERT_EQ(server.sent.size(), 2u);
    // Save makes one call per record, in list order, each carrying name;id;points;map.
    EXPECT_EQ(server.sent[0], "6 Kari;17;1500;3");
    EXPECT_EQ(server.sent[1], "6 Kari;17;0;0");
    // A completed adventure adds its optional field; the others' progress reads as before.
    user->adventureCompleted = 1;
    server.sent.clear();
    EXPECT_TRUE(users.Save());
    EXPECT_EQ(server.sent[0], "6 Kari;17;1500;3;1");
    EXPECT_EQ(server.sent[1], "6 Kari;17;0;0");
    server.reachable = false;
    // An unreachable server makes Save fail.
    EXPECT_FALSE(users.Save());

    // Fetching again, after a game that used up every life, gives a full start.
    server.reachable = true;
    server.progress = "abc40|2";
    again->lives = 0;
    again->energyTotal = 0;
    // Fetch restores 3 lives and 300 energy whatever the record held, and takes its points from
    // the text: 40.
    ASSERT_TRUE(again->Fetch());
    EXPECT_EQ(again->points, 40);
    EXPECT_EQ(again->lives, 3);
    EXPECT_EQ(again->energyTotal, 300);
    EXPECT_EQ(again->adventureCompleted, 0); // a server without the third field
    server.progress = "abc40|0|1";
    ASSERT_TRUE(again->Fetch());
    EXPECT_EQ(again->adventureCompleted, 1);
}

TEST(ADUsers, FailedMultiUserLoginLeavesNoRecord) {
    TableServer server;
    ADUsers users;
    users.SetMultiUser(true);
    users.SetStatClient(&server);
    // Three ways to fail: CHECK_PUPIL answering 1, an unreachable server, and no client at all.
    // None of them adds a record.
    server.checkResult = 1;
    EXPECT_EQ(users.Login("Kari", "wrong"), nullptr);
    server.checkResult = 0;
    server.reachable = false;
    EXPECT_EQ(users.Login("Kari", "pw"), nullptr);
    users.SetStatClient(nullptr);
    EXPECT_EQ(users.Login("Kari", "pw"), nullptr);
    EXPECT_EQ(users.Count(), 0);
}

namespace {
// Returns the whole file as bytes, or an empty string when it cannot be read.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class ADUsersFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is named by process id and test name so separate runs and tests do not share
        // it; it is cleared before use in case an earlier run left it behind.
        folder = std::filesystem::temp_directory_path() /
                 ("vollo-users-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        path = (folder / "users.json").string();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
    std::string path;
};
} // namespace

TEST_F(ADUsersFileTest, PupilsAndProgressSurviveARestartWithoutPasswordText) {
    {
        ADUsers users;
        users.SetFileName(path);
        EXPECT_FALSE(users.Load()); // no file yet
        users.EnsureDemoUser();
        // A password containing ',' and ';' must still log in after the reload below.
        ADUser* kari = users.AddUser("Kari \xC5s", "Hemmelig,pass;word");
        kari->points = 2250;
        kari->mapNumber = 4;
        kari->isGuda = 1;
        ASSERT_TRUE(users.Save());
    }
    const std::string bytes = ReadAll(path);
    // Only an argon2id hash of the password reaches the file, and other users cannot read the
    // file.
    EXPECT_EQ(bytes.find("Hemmelig"), std::string::npos);
    EXPECT_NE(bytes.find("$argon2id$"), std::string::npos);
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::none);

    ADUsers users;
    users.SetFileName(path);
    ASSERT_TRUE(users.Load());
    // Demouser is already in the file, so EnsureDemoUser adds nothing and Count stays 2.
    users.EnsureDemoUser();
    ASSERT_EQ(users.Count(), 2);
    EXPECT_EQ(users.At(0)->Name(), "Demouser");
    ADUser* kari = users.At(1);
    EXPECT_EQ(kari->Name(), "Kari \xC5s");
    EXPECT_EQ(kari->Password(), ""); // the text is gone, only the hash came back
    EXPECT_EQ(kari->points, 2250);
    EXPECT_EQ(kari->mapNumber, 4);
    EXPECT_EQ(kari->isGuda, 1);
    // After the reload the hash alone decides: the right password logs in whatever the case of the
    // name, while the wrong case of the password fails.
    EXPECT_EQ(users.Login("kari \xE5s", "Hemmelig,pass;word"), kari);
    EXPECT_EQ(users.Login("Kari \xC5s", "hemmelig,pass;word"), nullptr);
    EXPECT_EQ(users.Login("Demouser", ""), users.At(0));
    EXPECT_EQ(users.Login("Demouser", "x"), nullptr);
}

TEST_F(ADUsersFileTest, LivesAndEnergyStartFullWhateverTheFileKept) {
    // A file of a pupil whose last game ended with the last life lost.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        << R"({"format":"vollo-users","version":1,"users":[{"name":"Ola","points":750,"mapNumber":2,)"
           R"("isGuda":1,"lives":0,"quickProblemsSolved":4,"hitsTaken":9,"itemsTaken":12,"helpCost":50,)"
           R"("score":1320,"energyTotal":0,"levelEnergy":240}]})";
    ADUsers users;
    users.SetFileName(path);
    ASSERT_TRUE(users.Load());
    ASSERT_EQ(users.Count(), 1);
    const ADUser* ola = users.At(0);
    // Load resets lives to 3 and energyTotal to 300 although the file held 0 for both.
    EXPECT_EQ(ola->lives, 3);
    EXPECT_EQ(ola->energyTotal, 300);
    // The rest of the progress is kept: the high-score list and the scoreboard show it.
    EXPECT_EQ(ola->points, 750);
    EXPECT_EQ(ola->mapNumber, 2);
    EXPECT_EQ(ola->isGuda, 1);
    EXPECT_EQ(ola->quickProblemsSolved, 4);
    EXPECT_EQ(ola->hitsTaken, 9);
    EXPECT_EQ(ola->itemsTaken, 12);
    EXPECT_EQ(ola->helpCost, 50);
    EXPECT_EQ(ola->score, 1320);
    EXPECT_EQ(ola->levelEnergy, 240); // a finished level's energy that no scoreboard has paid yet
    // A file from before the adventure had an end: not completed, nothing counted towards it.
    EXPECT_EQ(ola->adventureCompleted, 0);
    EXPECT_EQ(ola->problemsRight + ola->levelsPlayed + ola->levelsFinished + ola->thingsFound, 0);

    // Written again, the file no longer keeps a game's lives.
    ASSERT_TRUE(users.Save());
    // Save leaves out lives and energyTotal but keeps the other fields, written as "name": value.
    const std::string bytes = ReadAll(path);
    EXPECT_EQ(bytes.find("\"lives\""), std::string::npos);
    EXPECT_EQ(bytes.find("\"energyTotal\""), std::string::npos);
    EXPECT_NE(bytes.find("\"hitsTaken\": 9"), std::string::npos);
    EXPECT_NE(bytes.find("\"levelEnergy\": 240"), std::string::npos);
}

TEST_F(ADUsersFileTest, ACompletedAdventureAndItsTalliesSurviveARestart) {
    {
        ADUsers users;
        users.SetFileName(path);
        ADUser* kari = users.AddUser("Kari", "pw");
        // Only Kari gets these tallies. Ola's adventureCompleted of 0 checks that default values
        // round-trip too.
        kari->adventureCompleted = 1;
        kari->problemsRight = 7;
        kari->levelsPlayed = 4;
        kari->levelsFinished = 3;
        kari->thingsFound = 25;
        users.AddUser("Ola", "pw"); // has not reached the end
        ASSERT_TRUE(users.Save());
    }
    ADUsers users;
    users.SetFileName(path);
    ASSERT_TRUE(users.Load());
    ASSERT_EQ(users.Count(), 2);
    const ADUser* kari = users.At(0);
    EXPECT_EQ(kari->adventureCompleted, 1);
    EXPECT_EQ(kari->problemsRight, 7);
    EXPECT_EQ(kari->levelsPlayed, 4);
    EXPECT_EQ(kari->levelsFinished, 3);
    EXPECT_EQ(kari->thingsFound, 25);
    EXPECT_EQ(users.At(1)->adventureCompleted, 0);
}

TEST_F(ADUsersFileTest, DemouserComesBackAndBadFilesChangeNothing) {
    ADUsers users;
    users.SetFileName(path);
    users.AddUser("Ola", "pw");
    ASSERT_TRUE(users.Save()); // a list without the demo pupil
    ADUsers again;
    again.SetFileName(path);
    ASSERT_TRUE(again.Load());
    // EnsureDemoUser puts Demouser at index 0, ahead of the loaded pupils, with an empty password
    // that logs in.
    again.EnsureDemoUser();
    ASSERT_EQ(again.Count(), 2);
    EXPECT_EQ(again.At(0)->Name(), "Demouser");
    EXPECT_EQ(again.Login("Demouser", ""), again.At(0));

    for (const std::string& bad :
         {std::string("{not json"), std::string("{\"format\":\"other\",\"users\":[]}"),
          std::string("[1,2]")}) {
        // Broken JSON, a wrong format field and a top-level array each make Load return false and
        // leave the list as it was.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bad;
        ADUsers kept;
        kept.AddUser("Keep", "");
        kept.SetFileName(path);
        EXPECT_FALSE(kept.Load()) << bad;
        EXPECT_EQ(kept.Count(), 1);
    }
    // Out-of-range numbers and odd entries are skipped, not trusted.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        << R"({"format":"vollo-users","version":1,"users":[{"name":"A","points":99999999999},7,{"nope":1}]})";
    ADUsers odd;
    odd.SetFileName(path);
    // A points value outside int32 range becomes 0, and the bare 7 and the entry without a name
    // are dropped, which leaves only A.
    ASSERT_TRUE(odd.Load());
    ASSERT_EQ(odd.Count(), 1);
    EXPECT_EQ(odd.At(0)->points, 0);
    EXPECT_EQ(odd.Login("A", "anything"), nullptr); // no hash: no password matches but the empty one
}

TEST_F(ADUsersFileTest, SaveMakesItsFolderButFailsCleanlyWhereItCannot) {
    std::ofstream(folder / "plain-file") << "x";
    ADUsers users;
    users.SetFileName((folder / "plain-file" / "users.json").string());
    users.EnsureDemoUser();
    // A path through a plain file cannot become a folder, so Save returns false.
    EXPECT_FALSE(users.Save());
    users.SetFileName((folder / "made" / "users.json").string());
    // Save creates a missing folder.
    ASSERT_TRUE(users.Save());
    ASSERT_TRUE(users.Save()); // replacing works as well
    // Exactly one entry is left after two Saves: replacing the file leaves no temporary file
    // behind.
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder / "made")) {
        ++files;
    }
    EXPECT_EQ(files, 1u);
}
