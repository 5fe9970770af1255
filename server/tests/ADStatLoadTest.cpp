// Reliability of the real vollo-statserver program on loopback: 10,000 results from 8 connections,
// with a kill -9 of the server in the middle and a restart; every acknowledged result must be
// stored. Bounded in count and time: every connection stops at its share or at its deadline.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "ADStatService.h"
#include "ADStatStorage.h"
#include "StatTestDatabase.h"

extern char** environ;

namespace {
constexpr int kConnections = 8;
constexpr int kResults = 10000;
constexpr auto kDeadline = std::chrono::seconds(240);

// The server program as a child process.
class ServerProcess {
public:
    ServerProcess(const std::string& db, int port) : port(port) {
        const std::string listen = "127.0.0.1:" + std::to_string(port);
        std::vector<std::string> args = {VOLLO_STATSERVER, "serve", "--db", db, "--listen", listen};
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid, VOLLO_STATSERVER, &actions, nullptr, argv.data(), environ) != 0) {
            pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
    }
    ~ServerProcess() { Kill(SIGTERM); }
    // Waits (at most 20 s) until the server answers.
    bool Ready() const {
        httplib::Client client("127.0.0.1", port);
        client.set_connection_timeout(std::chrono::milliseconds(200));
        for (int i = 0; i < 200 && pid > 0; ++i) {
            if (auto answer = client.Get("/api/ping"); answer && answer->status == 200) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }
    void Kill(int signal) {
        if (pid > 0) {
            kill(pid, signal);
            waitpid(pid, nullptr, 0);
            pid = -1;
        }
    }

private:
    pid_t pid = -1;
    int port;
};

struct Pupil {
    std::string name;
    int32_t session = 0;
};

// Sends results of one pupil over one kept-alive connection until its share is acknowledged, the
// server fails it, or the deadline passes. Counts only answers with status 200.
void SendShare(int port, const Pupil& pupil, int from, int to, std::atomic<int>& acknowledged,
               std::atomic<int>& next, std::chrono::steady_clock::time_point deadline) {
    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    // Generous waits: a killed server fails the request at once (the connection is reset), while a
    // loaded machine may hold a database write for seconds, which must not end the connection.
    client.set_connection_timeout(std::chrono::seconds(5));
    client.set_read_timeout(std::chrono::seconds(30));
    for (int i = from; i < to && std::chrono::steady_clock::now() < deadline; ++i) {
        const std::string text = pupil.name + ";" + std::to_string(pupil.session) + ";Load;P" +
                                 std::to_string(i) + ";1;" + std::to_string(i) + " + 1;|" +
                                 std::to_string(i + 1) + ";|" + std::to_string(i + 1) + ";Yes";
        const std::string body = "{\"text\":\"" + text + "\"}";
        const auto answer = client.Post("/api/send-result", body, "application/json");
        if (!answer || answer->status != 200) {
            return; // the server is gone: this connection stops
        }
        acknowledged += 1;
        next = i + 1;
    }
}
} // namespace

class StatLoadTest : public StatTestDatabase {};

TEST_P(StatLoadTest, EveryAcknowledgedResultSurvivesAKillAndRestart) {
    std::vector<Pupil> pupils(kConnections);
    {
        auto storage = ADOpenStatStorage(db);
        ADStatService service(*storage);
        for (int i = 0; i < kConnections; ++i) {
            pupils[i].name = "Pupil" + std::to_string(i);
            ASSERT_TRUE(storage->AddPupil(pupils[i].name, "unused"));
            pupils[i].session = 1000 + i;
            ASSERT_TRUE(storage->AddSession(pupils[i].session, pupils[i].name, std::time(nullptr)));
        }
    }
    const int port = FreeLoopbackPort();
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    constexpr int kShare = kResults / kConnections;
    std::atomic<int> acknowledged{0};
    std::vector<std::atomic<int>> next(kConnections);
    for (auto& n : next) {
        n = 0;
    }

    // First run: killed with SIGKILL once about half of the results are acknowledged.
    {
        ServerProcess server(db, port);
        ASSERT_TRUE(server.Ready());
        std::vector<std::thread> senders;
        for (int c = 0; c < kConnections; ++c) {
            senders.emplace_back(SendShare, port, std::cref(pupils[c]), 0, kShare, std::ref(acknowledged),
                                 std::ref(next[c]), deadline);
        }
        while (acknowledged < kResults / 2 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        server.Kill(SIGKILL);
        for (std::thread& sender : senders) {
            sender.join();
        }
    }
    const int acknowledgedBeforeKill = acknowledged;
    ASSERT_GE(acknowledgedBeforeKill, kResults / 2);
    ASSERT_LT(acknowledgedBeforeKill, kResults); // the kill really came in the middle

    // Restart: everything acknowledged is there (at most one unacknowledged result per connection
    // may have been stored as well), and the same sessions go on to the full 10,000.
    ServerProcess server(db, port);
    ASSERT_TRUE(server.Ready());
    {
        auto storage = ADOpenStatStorage(db);
        const int64_t stored = storage->AnswerCount();
        EXPECT_GE(stored, acknowledgedBeforeKill);
        EXPECT_LE(stored, acknowledgedBeforeKill + kConnections);
    }
    // Each connection resumes after its last acknowledged result; a result stored but not
    // acknowledged before the kill is sent again, as a client would.
    std::vector<std::thread> senders;
    std::vector<int> resumeAt(kConnections);
    for (int c = 0; c < kConnections; ++c) {
        resumeAt[c] = next[c];
        senders.emplace_back(SendShare, port, std::cref(pupils[c]), resumeAt[c], kShare,
                             std::ref(acknowledged), std::ref(next[c]), deadline);
    }
    for (std::thread& sender : senders) {
        sender.join();
    }
    EXPECT_EQ(acknowledged, kResults);
    auto storage = ADOpenStatStorage(db);
    const int64_t stored = storage->AnswerCount();
    EXPECT_GE(stored, kResults);
    EXPECT_LE(stored, kResults + kConnections);
    // Every pupil's acknowledged results are all there, by problem number.
    for (const Pupil& pupil : pupils) {
        std::set<std::string> problems;
        for (const ADAnswerRow& row : storage->Answers({pupil.name, 0, 0, 0})) {
            problems.insert(row.problem);
        }
        EXPECT_EQ(problems.size(), static_cast<size_t>(kShare)) << pupil.name;
    }
}

// Two server processes on one database, as behind a load balancer: every pupil logs in on the
// first and sends answers to the second; the second is killed under load and the pupils go on
// with the first, with the same sessions. Nothing acknowledged is lost.
TEST_P(StatLoadTest, TwoProcessesShareSessionsAndAKilledOneLosesNothing) {
    constexpr int kTotal = 4000;
    constexpr int kEach = kTotal / kConnections;
    {
        auto storage = ADOpenStatStorage(db);
        ADStatService service(*storage);
        for (int i = 0; i < kConnections; ++i) {
            ASSERT_TRUE(service.AddPupil("Pupil" + std::to_string(i), "secret"));
        }
    }
    const int first = FreeLoopbackPort();
    const int second = FreeLoopbackPort();
    ServerProcess logIns(db, first);
    ServerProcess answers(db, second);
    ASSERT_TRUE(logIns.Ready());
    ASSERT_TRUE(answers.Ready());

    std::vector<Pupil> pupils(kConnections);
    httplib::Client client("127.0.0.1", first);
    for (int i = 0; i < kConnections; ++i) {
        pupils[i].name = "Pupil" + std::to_string(i);
        const auto answer =
            client.Post("/api/server-id", "{\"text\":\"" + pupils[i].name + ",secret\"}", "application/json");
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->status, 200);
        pupils[i].session = nlohmann::json::parse(answer->body)["result"].get<int32_t>();
        ASSERT_GT(pupils[i].session, 0);
    }

    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    std::atomic<int> acknowledged{0};
    std::vector<std::atomic<int>> next(kConnections);
    std::vector<std::thread> senders;
    for (int c = 0; c < kConnections; ++c) {
        next[c] = 0;
        senders.emplace_back([&, c] {
            SendShare(second, pupils[c], 0, kEach, acknowledged, next[c], deadline);
            // The balancer sends what the killed process did not acknowledge to the other one.
            SendShare(first, pupils[c], next[c], kEach, acknowledged, next[c], deadline);
        });
    }
    while (acknowledged < kTotal / 2 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const int beforeKill = acknowledged;
    answers.Kill(SIGKILL);
    for (std::thread& sender : senders) {
        sender.join();
    }
    EXPECT_LT(beforeKill, kTotal); // the kill really came under load
    EXPECT_EQ(acknowledged, kTotal);
    auto storage = ADOpenStatStorage(db);
    const int64_t stored = storage->AnswerCount();
    EXPECT_GE(stored, kTotal);
    EXPECT_LE(stored, kTotal + kConnections);
    for (const Pupil& pupil : pupils) {
        std::set<std::string> problems;
        for (const ADAnswerRow& row : storage->Answers({pupil.name, 0, 0, 0})) {
            problems.insert(row.problem);
        }
        EXPECT_EQ(problems.size(), static_cast<size_t>(kEach)) << pupil.name;
    }
}

VOLLO_BOTH_ENGINES(StatLoadTest);
