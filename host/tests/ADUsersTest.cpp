/*
 * Tests ADUsers: single-user log-ins against records made with AddUser, the start values of a new
 * record, list lookups and removal, ranking by points, and multi-user log-ins that go through an
 * ADStatClient. TableServer answers each call from its public fields and logs every call it
 * receives. In the multi-user tests, SetMultiUser and SetStatClient are called before Login, so
 * Login has a server to ask.
 */
#include <gtest/gtest.h>

#include <map>

#include "ADStatClient.h"
#include "ADUsers.h"

// In single-user mode Login only finds records that AddUser made. The name is matched without
// regard to case, while the password must match exactly. A miss returns nullptr.
TEST(ADUsers, SingleUserLoginAndFindByName) {
    ADUsers users;
    ADUser* demo = users.AddUser("Demouser", "");
    users.AddUser("\xC5se", "Secret");
    EXPECT_EQ(users.Login("Demouser", ""), demo);
    EXPECT_EQ(users.Login("demouser", ""), demo);
    EXPECT_EQ(users.Login("Demouser", "x"), nullptr);
    EXPECT_EQ(users.Login("\xE5SE", "secret"), nullptr); // the password keeps its case
    EXPECT_NE(users.Login("\xE5SE", "Secret"), nullptr); // å and Å are one letter
    EXPECT_EQ(users.Login("Nobody", ""), nullptr);
    EXPECT_EQ(users.Count(), 2); // single-user log-ins never add records
}

// A record taken from AddUser starts with help cost 0, 3 lives, 300 energy and server id -3. At
// returns nullptr for any index outside 0..Count()-1.
TEST(ADUsers, RecordsStartValuesAndListOperations) {
    ADUsers users;
    ADUser* user = users.AddUser("A", "p");
    EXPECT_EQ(user->helpCost, 0);
    EXPECT_EQ(user->lives, 3);
    EXPECT_EQ(user->energyTotal, 300);
    EXPECT_EQ(user->ServerId(), -3);
    EXPECT_EQ(users.At(-1), nullptr);
    EXPECT_EQ(users.At(1), nullptr);
    EXPECT_TRUE(user->Fetch());         // nothing to fetch outside multi-user mode
    EXPECT_TRUE(user->CheckOnServer()); //
    EXPECT_FALSE(users.Save());         // the list has no file
    ADUsers other;
    ADUser* stranger = other.AddUser("B", "");
    // A record from another list is not removed and gives false. Removing the list's own record
    // gives true and empties the list.
    EXPECT_FALSE(users.RemoveUser(stranger));
    EXPECT_TRUE(users.RemoveUser(user));
    EXPECT_EQ(users.Count(), 0);
}

// AtRank orders by points, highest first. Equal points keep list order, so b (added before c)
// ranks 0. A rank past the end gives nullptr.
TEST(ADUsers, AtRankKeepsListOrderOnTies) {
    ADUsers users;
    ADUser* five = users.AddUser("a", "");
    ADUser* nineFirst = users.AddUser("b", "");
    ADUser* nineSecond = users.AddUser("c", "");
    five->points = 5;
    nineFirst->points = 9;
    nineSecond->points = 9;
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
    bool reachable = true;
    int32_t checkResult = 0;
    int32_t loginResult = 17;
    std::string progress = "abc12|4";
    std::vector<std::string> sent;

    bool Call(ADStatMethod method, const std::string& text, int32_t& result, std::string& out) override {
        // The call is logged before reachability is checked, so calls that fail still show up in
        // sent as "method-number text".
        sent.push_back(std::to_string(static_cast<int>(method)) + " " + text);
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
            result = 0;
            break;
        }
        return true;
    }
    bool Reachable() override { return reachable; }
};
} // namespace

// Login's server id (17) becomes ServerId. From the progress text "abc12|4" the record gets points
// 12 and map 4. With "abc" both stay 0.
TEST(ADUsers, MultiUserLoginReadsProgressFromTheServer) {
    TableServer server;
    ADUsers users;
    users.SetMultiUser(true);
    users.SetStatClient(&server);
    ADUser* user = users.Login("Kari", "pw");
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->points, 12);
    EXPECT_EQ(user->mapNumber, 4);
    EXPECT_EQ(user->ServerId(), 17);
    user->SendResult("line");
    // Method 3 is SEND_RESULT. Its text joins the user name, the server id and the given line with
    // semicolons.
    EXPECT_EQ(server.sent.back(), "3 Kari;17;line");

    server.progress = "abc";
    ADUser* again = users.Login("Kari", "pw"); // a new record per log-in
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, user);
    EXPECT_EQ(again->points, 0);
    EXPECT_EQ(again->mapNumber, 0);
    EXPECT_EQ(users.Count(), 2);
}

// Three failing paths are tried: a nonzero CHECK_PUPIL result, an unreachable server, and no
// client at all. None of them adds a record.
TEST(ADUsers, FailedMultiUserLoginLeavesNoRecord) {
    TableServer server;
    ADUsers users;
    users.SetMultiUser(true);
    users.SetStatClient(&server);
    server.checkResult = 1;
    EXPECT_EQ(users.Login("Kari", "wrong"), nullptr);
    server.checkResult = 0;
    server.reachable = false;
    EXPECT_EQ(users.Login("Kari", "pw"), nullptr);
    users.SetStatClient(nullptr);
    EXPECT_EQ(users.Login("Kari", "pw"), nullptr);
    EXPECT_EQ(users.Count(), 0);
}
