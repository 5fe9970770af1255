// The real statistics server on a loopback port, reached by the game's own client and user list,
// and by hostile or malformed requests; with both storage engines.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "ADHttpStatClient.h"
#include "ADReportPage.h"
#include "ADStatHttpServer.h"
#include "ADStatService.h"
#include "ADUsers.h"
#include "RunningStatServer.h"
#include "StatTestDatabase.h"

namespace {
// Runs the statistics server on a loopback port and exercises it through the game's HTTP client
// and user list, raw HTTP requests, and plain sockets. Each fixture test gets a fresh server over
// the test database, a client aimed at it, and two pupils, Kari and Ola. Tests reach the storage
// directly to check what a request did or did not change. Tests outside the fixture cover client
// timeouts, server-name parsing, and HTTPS with a chosen CA. kLine is one result line as the game
// sends it, semicolon-separated; here it is a right answer.
constexpr const char* kLine = "Fractions;P1;2;What is 1/2 + 1/4?;|0,75;|0,75;Yes";

class StatServerTest : public StatTestDatabase {
protected:
    void SetUp() override {
        StatTestDatabase::SetUp();
        // The database fixture may skip the test, for example when its engine is not available, or
        // may already have failed; either way no server is started.
        if (IsSkipped() || HasFailure()) {
            return;
        }
        server = std::make_unique<RunningStatServer>(db);
        ASSERT_GT(server->port, 0);
        serverName = server->Name();
        // The empty second argument gives a client with no CA file, which is the plain HTTP case
        // that the TLS test contrasts with a certificate path.
        client = std::make_unique<ADHttpStatClient>(serverName, "");
        users.SetMultiUser(true);
        users.SetStatClient(client.get());
        // Kari's password holds both a comma and a semicolon, which are the separators of the
        // request texts, so every log-in shows they survive the encoding.
        ASSERT_TRUE(server->service->AddPupil("Kari", "pw,with;separators"));
        ASSERT_TRUE(server->service->AddPupil("Ola", "ola"));
    }
    void TearDown() override {
        // The server is released before the database fixture tears down, so it stops using the
        // storage before that storage goes away.
        server.reset();
        StatTestDatabase::TearDown();
    }

    std::unique_ptr<RunningStatServer> server;
    std::string serverName;
    std::unique_ptr<ADHttpStatClient> client;
    ADUsers users;
};
} // namespace

TEST_P(StatServerTest, TheGameLogsInReportsAnswersAndKeepsProgress) {
    ADUser* kari = users.Login("Kari", "pw,with;separators");
    ASSERT_NE(kari, nullptr);
    // A positive ServerId is the session; later requests send it as the second field of
    // "name;session;...".
    EXPECT_GT(kari->ServerId(), 0);
    EXPECT_EQ(kari->points, 0);
    EXPECT_EQ(kari->mapNumber, 0);

    kari->SendResult(kLine);
    kari->SendResult("Fractions;P2;1;2 + 2;|4;|5;No");
    // The storage returns the newest answer first: index 0 is the wrong "2 + 2" answer and index 1
    // is kLine.
    const auto answers = server->storage->Answers({"Kari", 0, 0, 0});
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[0].right);
    EXPECT_EQ(answers[1].question, "What is 1/2 + 1/4?");
    EXPECT_EQ(answers[1].given, "|0,75");

    // Save (as a "SaveState" screen does) stores the progress; the next log-in reads it back as
    // "xxx" + points + "|" + map number.
    kari->points = 12;
    kari->mapNumber = 4;
    EXPECT_TRUE(users.Save());
    ADUser* again = users.Login("Kari", "pw,with;separators");
    ASSERT_NE(again, nullptr);
    // Each log-in adds its own record with a new session id, even for the same pupil, so the
    // record count grows by one per log-in that succeeds.
    EXPECT_NE(again, kari); // a new record per log-in
    EXPECT_NE(again->ServerId(), kari->ServerId());
    EXPECT_EQ(again->points, 12);
    EXPECT_EQ(again->mapNumber, 4);
    EXPECT_EQ(again->adventureCompleted, 0);
    // A completed adventure travels as the progress's optional last field and comes back at log-in.
    again->adventureCompleted = 1;
    again->mapNumber = 0;
    // Here progress is saved through the single user rather than the whole list, and it must still
    // round-trip the completed flag together with the reset map number.
    EXPECT_TRUE(again->SaveProgress());
    ADUser* third = users.Login("Kari", "pw,with;separators");
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->adventureCompleted, 1);
    EXPECT_EQ(third->mapNumber, 0);
    // Three successful log-ins gave three records; the refused ones below must not add any.
    EXPECT_EQ(users.Count(), 3);

    // Wrong password, unknown name, wrong letter case of the password: no record stays.
    EXPECT_EQ(users.Login("Kari", "PW,with;separators"), nullptr);
    EXPECT_EQ(users.Login("Nobody", "pw"), nullptr);
    EXPECT_EQ(users.Count(), 3);
}

TEST_P(StatServerTest, AResultOrProgressNeedsTheSessionOfTheSamePupil) {
    ADUser* kari = users.Login("Kari", "pw,with;separators");
    ADUser* ola = users.Login("Ola", "ola");
    ASSERT_NE(kari, nullptr);
    ASSERT_NE(ola, nullptr);
    int32_t result = 0;
    std::string out;
    // Ola's real session is used as the wrong session for Kari, beside zero, a negative and an
    // unknown number; every one of them must be refused.
    const std::string olaSession = std::to_string(ola->ServerId());
    for (const std::string& text : {"Kari;" + olaSession + ";" + kLine, "Kari;0;" + std::string(kLine),
                                    "Kari;-3;" + std::string(kLine), "Kari;123;" + std::string(kLine)}) {
        EXPECT_FALSE(client->Call(ADStatMethod::SEND_RESULT, text, result, out)) << text;
    }
    // Saving progress under another pupil's session is refused too, and the absurd 9999 points
    // never reach Kari's stored row.
    EXPECT_FALSE(client->Call(ADStatMethod::SAVE_PROGRESS, "Kari;" + olaSession + ";9999;9", result, out));
    EXPECT_EQ(server->storage->AnswerCount(), 0);
    EXPECT_EQ(server->storage->Pupil("Kari")->points, 0);

    // The same line with Ola's own name and session goes through, which shows the refusals above
    // came from the session check and not from the line.
    ASSERT_TRUE(client->Call(ADStatMethod::SEND_RESULT, "Ola;" + olaSession + ";" + kLine, result, out));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(server->storage->AnswerCount(), 1);
}

TEST_P(StatServerTest, MalformedOversizedUnknownAndSqlLookingRequestsAre4xxAndChangeNothing) {
    ADUser* kari = users.Login("Kari", "pw,with;separators");
    ASSERT_NE(kari, nullptr);
    const std::string session = std::to_string(kari->ServerId());
    // Raw HTTP is used so that the bodies can be broken JSON, wrong types, and paths the game
    // client never builds.
    httplib::Client http("127.0.0.1", server->port);
    struct Case {
        const char* path;
        std::string body;
    } cases[] = {
        {"/api/send-result", "{\"text\": \"Kari;" + session + ";" + kLine + "\""}, // cut off
        {"/api/send-result", "[1, 2]"},
        {"/api/send-result", "{\"txt\": \"x\"}"},
        {"/api/send-result", "{\"text\": 42}"},
        {"/api/send-result", "{\"text\": \"Kari;" + session + ";" + std::string(20000, 'x') + ";Yes\"}"},
        {"/api/send-result", "{\"text\": \"Kari;" + session + ";not a result line\"}"},
        {"/api/send-result", "{\"text\": \"Kari;" + session + ";a;b;c;d;e;f;Maybe\"}"},
        {"/api/send-result", "{\"text\": \"Kari'); DROP TABLE answers; --;" + session + ";" + kLine + "\"}"},
        {"/api/send-result", "{\"text\": \"Kari;" + session + "' OR '1'='1;" + kLine + "\"}"},
        // A NUL (PostgreSQL would cut the text there) or another control character, and a
        // difficulty that is not a small number: refused alike by both engines.
        {"/api/send-result",
         "{\"text\": \"Kari;" + session + ";Fractions;P1;2;What\\u0000 is it?;|1;|1;Yes\"}"},
        {"/api/send-result", "{\"text\": \"Kari;" + session + ";Fractions;P1;2;What;|1;|1\\u0001;Yes\"}"},
        {"/api/send-result", "{\"text\": \"Kari;" + session + ";Fractions;P1;hard;What;|1;|1;Yes\"}"},
        {"/api/send-result", "{\"text\": \"Kari\\u202e;" + session + ";" + kLine + "\"}"},
        {"/api/save-progress", "{\"text\": \"Kari;" + session + ";12;x\"}"},
        {"/api/save-progress", "{\"text\": \"Kari;" + session + ";99999999999;1\"}"},
        {"/api/save-progress", "{\"text\": \"Kari;" + session + ";12;1;7\"}"},
        {"/api/check-pupil", "{\"text\": \"Kari' OR '1'='1\"}"},
        {"/api/check-pupil", "{\"text\": \"" + std::string(100, 'K') + ",pw\"}"},
        {"/api/server-id", "{\"text\": \"Kari\\u0000,pw\"}"},
        {"/api/drop-tables", "{\"text\": \"Kari,pw\"}"},
        {"/api/server-id/../send-result", "{}"},
        {"/report/login", std::string(64 * 1024, 'a')},
    };
    // Each case must get a real reply in the 4xx range: no dropped connection and no 5xx, so bad
    // input never reads as a server fault.
    for (const Case& c : cases) {
        const auto answer = http.Post(c.path, c.body, "application/json");
        ASSERT_TRUE(answer) << c.path;
        EXPECT_GE(answer->status, 400) << c.path << " " << c.body.substr(0, 80);
        EXPECT_LT(answer->status, 500) << c.path << " " << c.body.substr(0, 80);
    }
    // The endpoint only takes POST, so a GET there is expected to return 404.
    const auto get = http.Get("/api/server-id");
    ASSERT_TRUE(get);
    EXPECT_EQ(get->status, 404);
    // After all the cases nothing has been stored, no pupil was added or dropped, and Kari still
    // has 0 points.
    EXPECT_EQ(server->storage->AnswerCount(), 0);
    EXPECT_EQ(server->storage->Pupils().size(), 2u);
    EXPECT_EQ(server->storage->Pupil("Kari")->points, 0);
    EXPECT_TRUE(users.Login("Kari", "pw,with;separators") != nullptr); // the tables still work
}

TEST_P(StatServerTest, AGuesserIsSlowedButNotTheOwner) {
    int64_t now = 1'000'000'020;
    // An injected clock lets the test move time forward instead of sleeping; it starts at a fixed
    // second count.
    server->service->clock = [&now] { return now; };
    int32_t result = 0;
    std::string out;
    // The free failures are checked; then the guesser's address waits for this name.
    const int free = ADStatServiceOptions().perNameAndAddress.freeFailures;
    // The loop runs free + 1 times: for example, with 3 free failures it sends 4 wrong passwords,
    // and each is still answered with result 1.
    for (int i = 0; i <= free; ++i) {
        ASSERT_TRUE(client->Call(ADStatMethod::CHECK_PUPIL, "Ola,guess" + std::to_string(i), result, out));
        EXPECT_EQ(result, 1);
    }
    // The client reports failure here because the server now makes this name and address wait,
    // even though the password is right.
    EXPECT_FALSE(client->Call(ADStatMethod::CHECK_PUPIL, "Ola,ola", result, out)); // 429
    // Another pupil on the same address is not held up, and after the wait Ola may try again.
    EXPECT_TRUE(client->Call(ADStatMethod::CHECK_PUPIL, "Kari,pw,with;separators", result, out));
    EXPECT_EQ(result, 0);
    // Moving the clock forward by exactly the first wait is enough for the right password to be
    // accepted again.
    now += ADStatServiceOptions().perNameAndAddress.firstWait;
    EXPECT_TRUE(client->Call(ADStatMethod::CHECK_PUPIL, "Ola,ola", result, out));
    EXPECT_EQ(result, 0);
}

TEST_P(StatServerTest, TeachersReportNeedsATeacherLogIn) {
    ASSERT_TRUE(server->service->AddTeacher("Lærer", "teach"));
    ADUser* kari = users.Login("Kari", "pw,with;separators");
    ASSERT_NE(kari, nullptr);
    kari->SendResult(kLine);
    kari->SendResult("Geometry;G1;3;Angle <b>sum</b>?;|180;|90;No");

    httplib::Client http("127.0.0.1", server->port);
    // Without a session the report shows only the log-in form, with no pupil names.
    auto page = http.Get("/report");
    ASSERT_TRUE(page);
    EXPECT_NE(page->body.find("Teacher log-in"), std::string::npos);
    EXPECT_EQ(page->body.find("Kari"), std::string::npos);

    // The form body is URL-encoded, and %C3%A6 is the UTF-8 encoding of "æ" in the teacher's name.
    auto refused =
        http.Post("/report/login", "name=L%C3%A6rer&password=wrong", "application/x-www-form-urlencoded");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 403);
    EXPECT_FALSE(refused->has_header("Set-Cookie"));
    // A made-up cookie value must not open the report.
    EXPECT_EQ(http.Get("/report", {{"Cookie", "vollo_report=guessed"}})->body.find("Kari"),
              std::string::npos);

    auto login =
        http.Post("/report/login", "name=L%C3%A6rer&password=teach", "application/x-www-form-urlencoded");
    ASSERT_TRUE(login);
    // A successful log-in answers 303 and sets an HttpOnly cookie; only its name=value part, the
    // text before the first ';', is sent back.
    EXPECT_EQ(login->status, 303);
    const std::string cookie = login->get_header_value("Set-Cookie");
    EXPECT_NE(cookie.find("HttpOnly"), std::string::npos);
    const httplib::Headers withCookie = {{"Cookie", cookie.substr(0, cookie.find(';'))}};

    page = http.Get("/report", withCookie);
    ASSERT_TRUE(page);
    EXPECT_NE(page->body.find("<td><a href=\"/report?pupil=Kari\">Kari</a></td>"), std::string::npos);
    EXPECT_NE(page->body.find("<a href=\"/report?pupil=Ola\">Ola</a>"), std::string::npos);
    EXPECT_NE(page->body.find("<svg class=\"chart\""), std::string::npos);
    // The question text with HTML tags must show as escaped text on the page.
    EXPECT_NE(page->body.find("Angle &lt;b&gt;sum&lt;/b&gt;?"), std::string::npos); // escaped, not markup

    page = http.Get("/report?pupil=Ola", withCookie);
    ASSERT_TRUE(page);
    // Filtering by Ola hides Kari's answer, and so does a date range before any stored answer.
    EXPECT_EQ(page->body.find("What is 1/2 + 1/4?"), std::string::npos);
    page = http.Get("/report?pupil=Kari&from=2000-01-01&to=2000-01-31", withCookie);
    EXPECT_EQ(page->body.find("What is 1/2 + 1/4?"), std::string::npos);
    // A date that cannot be read is not used as a filter: the answer still shows, together with a
    // note on the expected format.
    page = http.Get("/report?pupil=Kari&from=not-a-date", withCookie);
    EXPECT_NE(page->body.find("What is 1/2 + 1/4?"), std::string::npos);
    EXPECT_NE(page->body.find("Dates are written YYYY-MM-DD"), std::string::npos);

    // After logging out the same cookie no longer opens the report.
    http.Post("/report/logout", withCookie, "", "application/x-www-form-urlencoded");
    EXPECT_EQ(http.Get("/report", withCookie)->body.find("What is"), std::string::npos);

    // A guesser at the teacher's password is told to wait, not that the password is wrong.
    for (int i = 0; i < 10; ++i) {
        refused = http.Post("/report/login", "name=L%C3%A6rer&password=guess" + std::to_string(i),
                            "application/x-www-form-urlencoded");
    }
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 429);
    EXPECT_NE(refused->body.find("Too many attempts, wait a minute"), std::string::npos);
}

TEST_P(StatServerTest, TheReportShowsAPageOfAnswersAndCountsThemAll) {
    ASSERT_TRUE(server->service->AddTeacher("Berit", "teach"));
    constexpr int kAnswers = 1100;
    std::vector<ADAnswerRow> answers;
    // Answers 0 to 999 belong to Kari and 1000 to 1099 to Ola. Only answers with i divisible by 4
    // are right, so there are 275 right answers, all with an even i and all in "Even". "Odd" has
    // 550 answers and none of them is right.
    for (int i = 0; i < kAnswers; ++i) {
        answers.push_back({i < 1000 ? "Kari" : "Ola", 1'000'000 + i, i % 2 == 0 ? "Even" : "Odd",
                           "Problem-" + std::to_string(i), 2, "Q" + std::to_string(i), "|1", "|1",
                           i % 4 == 0});
    }
    // The rows are stored directly rather than sent by the game, so 1100 answers need no HTTP
    // calls.
    server->storage->AddAnswers(answers);
    httplib::Client http("127.0.0.1", server->port);
    const auto login =
        http.Post("/report/login", "name=Berit&password=teach", "application/x-www-form-urlencoded");
    ASSERT_TRUE(login);
    const std::string cookie = login->get_header_value("Set-Cookie");
    const httplib::Headers withCookie = {{"Cookie", cookie.substr(0, cookie.find(';'))}};
    // Counts the table rows on a page by how often the "<td>Problem-" cell appears.
    const auto rows = [](const std::string& body) {
        size_t count = 0;
        for (size_t at = body.find("<td>Problem-"); at != std::string::npos;
             at = body.find("<td>Problem-", at + 1)) {
            ++count;
        }
        return count;
    };

    auto page = http.Get("/report", withCookie);
    ASSERT_TRUE(page);
    EXPECT_EQ(rows(page->body), kReportRows);
    EXPECT_NE(page->body.find("<td>Problem-1099</td>"), std::string::npos); // the newest, with its problem
    // The chart numbers come from all 1100 answers, not only the rows shown on the first page.
    EXPECT_NE(page->body.find("<title>275 right</title>"),
              std::string::npos); // the chart counts every answer
    EXPECT_NE(page->body.find("<title>550 wrong</title>"), std::string::npos);
    // The paging text shows 500 rows per page, newest first, so 1100 answers need three pages.
    EXPECT_NE(page->body.find("Answers 1 to 500 of 1100"), std::string::npos);
    EXPECT_NE(page->body.find("page=2\">older"), std::string::npos);

    // Empty filter fields count as no filter. Page 3 holds answers 1001 to 1100 of the total,
    // which is 100 rows ending at the oldest, Problem-0, and it has no "older" link.
    page = http.Get("/report?pupil=&from=&to=&page=3", withCookie);
    ASSERT_TRUE(page);
    EXPECT_EQ(rows(page->body), 100u);
    EXPECT_NE(page->body.find("<td>Problem-0</td>"), std::string::npos); // the oldest on the last page
    EXPECT_NE(page->body.find("Answers 1001 to 1100 of 1100"), std::string::npos);
    EXPECT_EQ(page->body.find("older"), std::string::npos);

    // A page past the end shows no rows, still reports the total, and links to the page before it.
    page = http.Get("/report?page=99", withCookie); // past the end
    ASSERT_TRUE(page);
    EXPECT_EQ(rows(page->body), 0u);
    EXPECT_NE(page->body.find("No answers on this page, of 1100"), std::string::npos);
    EXPECT_NE(page->body.find("page=98\">← newer"), std::string::npos);

    // Ola has 100 answers, which fit on the first page; a page value that is not a number falls
    // back to page 1.
    page = http.Get("/report?pupil=Ola&page=x", withCookie); // a page that is not a number: the first
    ASSERT_TRUE(page);
    EXPECT_EQ(rows(page->body), 100u);
    EXPECT_EQ(page->body.find("Answers 1 to"), std::string::npos); // one page needs no paging line
}

TEST_P(StatServerTest, SettingsTestFindsTheServerButNotAnotherService) {
    EXPECT_TRUE(client->Reachable());
    // Another HTTP service on a free port answers /api/ping with "{}"; the settings check must not
    // take that for the statistics server.
    httplib::Server other;
    other.Get("/api/ping",
              [](const httplib::Request&, httplib::Response& r) { r.set_content("{}", "application/json"); });
    const int port = other.bind_to_any_port("127.0.0.1");
    // The other server runs on its own thread and is stopped and joined before the test ends, so
    // the thread never outlives it.
    std::thread serving([&other] { other.listen_after_bind(); });
    serverName = "127.0.0.1:" + std::to_string(port);
    EXPECT_FALSE(client->Reachable());
    other.stop();
    serving.join();
}

VOLLO_BOTH_ENGINES(StatServerTest);

TEST(StatClient, AnUnreachableServerFailsWithinItsTimeout) {
    // A port nobody listens on, and a listener that accepts connections but never answers.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(silent, 8), 0);
    socklen_t length = sizeof address;
    getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);
    const std::string silentName = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));

    // Port 1 refuses connections, the silent listener never answers, the next two names cannot be
    // parsed or are out of range, and the last one is empty.
    for (const std::string& name : {std::string("127.0.0.1:1"), silentName, std::string("bad name!"),
                                    std::string("127.0.0.1:99999"), std::string("")}) {
        ADHttpStatClient client(name, "");
        ADUsers users;
        users.SetMultiUser(true);
        users.SetStatClient(&client);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(users.Login("Kari", "pw"), nullptr) << name;
        EXPECT_FALSE(client.Reachable()) << name;
        const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Two calls (log-in and test), each bounded by the client's timeouts.
        EXPECT_LT(seconds,
                  2 * (ADHttpStatClient::kConnectTimeoutMs + ADHttpStatClient::kAnswerTimeoutMs) / 1000.0 +
                      0.5)
            << name;
        EXPECT_EQ(users.Count(), 0);
    }
    close(silent);
}

TEST(StatClient, SplitsServerNames) {
    struct Case {
        const char* name;
        bool ok;
        const char* host;
        int port;
    } cases[] = {
        {"skole", true, "skole", ADHttpStatClient::kDefaultPort},
        {" skole:8080 ", true, "skole", 8080},
        {"10.0.0.5:1", true, "10.0.0.5", 1},
        {"[::1]:9000", true, "::1", 9000},
        {"[::1]", true, "::1", ADHttpStatClient::kDefaultPort},
        {"", false, "", 0},
        {"skole:", true, "skole", ADHttpStatClient::kDefaultPort},
        {"skole:0", false, "", 0},
        {"skole:http", false, "", 0},
        {"skole/../x", false, "", 0},
        {"a b", false, "", 0},
    };
    for (const Case& c : cases) {
        std::string host;
        int port = 0;
        EXPECT_EQ(ADHttpStatClient::SplitServerName(c.name, host, port), c.ok) << c.name;
        if (c.ok) {
            EXPECT_EQ(host, c.host) << c.name;
            EXPECT_EQ(port, c.port) << c.name;
        }
    }
}

TEST(StatServerTls, TheGameTalksHttpsOnlyWithTheConfiguredCa) {
    // mkdtemp replaces the XXXXXX in the buffer in place, so the folder name is read back from the
    // buffer.
    char pattern[] = "/tmp/vollo-tls-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = std::string(pattern) + "/";
    // A certificate for 127.0.0.1, and an unrelated one that must not be trusted for it.
    for (const std::string& name : {std::string("server"), std::string("other")}) {
        // Two self-signed certificates valid for one day, both for 127.0.0.1. Only "server" is
        // used by the server; "other" serves as the wrong CA.
        const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                                    "-addext subjectAltName=IP:127.0.0.1 -keyout " +
                                    folder + name + ".key -out " + folder + name + ".crt 2>/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << "openssl is needed for this test";
    }
    ADStatHttpServer::Options options;
    options.certFile = folder + "server.crt";
    options.keyFile = folder + "server.key";
    {
        RunningStatServer server(folder + "stats.db", options);
        ASSERT_GT(server.port, 0);
        ASSERT_TRUE(server.service->AddPupil("Kari", "pw"));
        const std::string name = server.Name();
        // Connections that never start their TLS handshake hold no thread the others need.
        std::vector<int> idle;
        // Eight TCP connections that never start a TLS handshake stay open while the real clients
        // below try to connect.
        for (int i = 0; i < 8; ++i) {
            idle.push_back(socket(AF_INET, SOCK_STREAM, 0));
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<uint16_t>(server.port));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            EXPECT_EQ(connect(idle.back(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        }

        // The client that trusts the server's own certificate as its CA reaches the server and can
        // log in.
        ADHttpStatClient trusting(name, folder + "server.crt");
        EXPECT_TRUE(trusting.Reachable());
        ADUsers users;
        users.SetMultiUser(true);
        users.SetStatClient(&trusting);
        EXPECT_NE(users.Login("Kari", "pw"), nullptr);

        // A client with an unrelated CA, and a plain HTTP client, both fail against the HTTPS
        // server.
        ADHttpStatClient wrongCa(name, folder + "other.crt");
        EXPECT_FALSE(wrongCa.Reachable());
        ADHttpStatClient plain(name, "");
        EXPECT_FALSE(plain.Reachable());
        int32_t result = 0;
        std::string out;
        EXPECT_FALSE(wrongCa.Call(ADStatMethod::CHECK_PUPIL, "Kari,pw", result, out));
        for (const int socketFd : idle) {
            close(socketFd);
        }
    }
    // The server is destroyed at the end of the inner block, before its folder, which holds the
    // database and the keys, is removed.
    std::filesystem::remove_all(folder);
}
