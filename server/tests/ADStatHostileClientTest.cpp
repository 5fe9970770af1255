// The real server's HTTP front against clients that misbehave on purpose: idle and slow
// connections, bodies that are too big however they are sent, header floods, and a whole class
// logging in at once. Bounds on time are generous liveness checks, not measurements.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "ADPasswordHash.h"
#include "ADStatHttpServer.h"
#include "ADStatService.h"
#include "RunningStatServer.h"
#include "StatTestDatabase.h"

namespace {
// A raw connection from a loopback address of our choice (127.0.0.2 is another "PC").
class RawConnection {
public:
    RawConnection(int port, const char* from = "127.0.0.1") {
        socketFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        inet_pton(AF_INET, from, &local.sin_addr);
        sockaddr_in server{};
        server.sin_family = AF_INET;
        server.sin_port = htons(static_cast<uint16_t>(port));
        server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The 30 s send and receive timeouts bound every blocking call, so a server that never
        // answers cannot hang the test.
        const timeval timeout{30, 0};
        setsockopt(socketFd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        setsockopt(socketFd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        connected = bind(socketFd, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
                    connect(socketFd, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0;
    }
    ~RawConnection() { close(socketFd); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    // Loops because send may write only part of the data. MSG_NOSIGNAL turns a write to a closed
    // connection into an error return instead of SIGPIPE. Returns false at the first failed send.
    bool Send(const std::string& data) {
        size_t sent = 0;
        while (sent < data.size()) {
            const ssize_t n = send(socketFd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) {
                return false;
            }
            sent += static_cast<size_t>(n);
        }
        return true;
    }
    // Everything the server sends until it closes the connection (or the timeout).
    std::string ReadToClose() {
        std::string text;
        char buffer[4096];
        ssize_t n = 0;
        // Stops on end of stream (0), or on -1 from an error such as a reset or from the receive
        // timeout.
        while ((n = recv(socketFd, buffer, sizeof buffer, 0)) > 0) {
            text.append(buffer, static_cast<size_t>(n));
        }
        return text;
    }
    // True when the server has closed the connection (end of stream or reset) within the timeout.
    bool ClosedByServer() {
        char byte = 0;
        const ssize_t n = recv(socketFd, &byte, 1, 0);
        // A timeout gives -1 with EAGAIN, which counts as not closed.
        return n == 0 || (n < 0 && errno == ECONNRESET);
    }
    // Changes only the receive timeout; sends keep the 30 s one.
    void SetTimeout(int seconds) {
        const timeval timeout{seconds, 0};
        setsockopt(socketFd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    }

    bool connected = false;

private:
    int socketFd = -1;
};

// In "HTTP/1.1 200 OK" the code starts at index 9 and atoi stops at the space, giving 200.
// Anything without that status line, such as an empty read, gives 0, which matches no expected
// code.
int StatusOf(const std::string& answer) {
    return answer.rfind("HTTP/1.", 0) == 0 && answer.size() >= 12 ? std::atoi(answer.c_str() + 9) : 0;
}

// Connection: close makes the server end the connection after answering, so ReadToClose returns
// then. Content-Length is counted from body.
std::string Post(const std::string& path, const std::string& extraHeaders, const std::string& body) {
    return "POST " + path +
           " HTTP/1.1\r\nHost: test\r\nConnection: close\r\nContent-Type: application/json\r\n" +
           extraHeaders + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

class HostileClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, giving each test its own database folder; TearDown
        // removes it whole.
        char pattern[] = "/tmp/vollo-hostile-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string Db() const { return folder + "/stats.db"; }
    std::string folder;
};
} // namespace

TEST_F(HostileClientTest, IdleAndSlowConnectionsDoNotKeepOthersWaitingAndAreClosed) {
    ADStatHttpServer::Options options;
    // Two seconds to complete a first request, so the later wait is only about four seconds.
    options.firstRequestSeconds = 2;
    RunningStatServer server(Db(), options, StatTestServiceOptions());
    ASSERT_GT(server.port, 0);
    std::vector<std::unique_ptr<RawConnection>> idle;
    // 500 connections that never send anything; they are not required to connect.
    for (int i = 0; i < 500; ++i) {
        idle.push_back(std::make_unique<RawConnection>(server.port));
    }
    // Slow ones: a request line and then a header line now and then, never the end of the headers.
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 8; ++i) {
        slow.push_back(std::make_unique<RawConnection>(server.port));
        ASSERT_TRUE(slow.back()->connected);
        slow.back()->Send("GET /api/ping HTTP/1.1\r\nHost: test\r\n");
    }
    std::atomic<bool> dripping{true};
    // Sends one more header line to every slow connection every 300 ms until told to stop. Sends
    // that fail on connections the server has closed are ignored.
    std::thread drip([&slow, &dripping] {
        for (int line = 0; dripping; ++line) {
            for (auto& connection : slow) {
                connection->Send("X-Slow-" + std::to_string(line) + ": 1\r\n");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
    });

    // Another PC is answered at once.
    const auto start = std::chrono::steady_clock::now();
    RawConnection ping(server.port, "127.0.0.2");
    ASSERT_TRUE(ping.connected);
    ASSERT_TRUE(ping.Send("GET /api/ping HTTP/1.1\r\nHost: test\r\nConnection: close\r\n\r\n"));
    const std::string answer = ping.ReadToClose();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(StatusOf(answer), 200);
    EXPECT_NE(answer.find("vollo-statserver"), std::string::npos);
    // The one-second bound only shows the ping was not held up by the 508 connections opened
    // before it.
    EXPECT_LT(seconds, 1.0);

    // Past the first-request deadline the server has closed the idle and the slow connections.
    std::this_thread::sleep_for(std::chrono::seconds(options.firstRequestSeconds + 2));
    // Samples the first and last connection of each group.
    for (auto* connection : {idle.front().get(), idle.back().get(), slow.front().get(), slow.back().get()}) {
        // A connection still open makes ClosedByServer return false after 5 s instead of 30.
        connection->SetTimeout(5);
        EXPECT_TRUE(connection->ClosedByServer());
    }
    dripping = false;
    drip.join();
}

TEST_F(HostileClientTest, OversizedCompressedAndHeaderFloodedRequestsAreRefusedWhileReading) {
    RunningStatServer server(Db(), {}, StatTestServiceOptions());
    ASSERT_GT(server.port, 0);
    ASSERT_TRUE(server.service->AddPupil("Kari", "pw"));
    // A real session, so a request the server accepts is stored. text is one answer in the
    // semicolon format, carrying that session.
    const int32_t session = server.service->ServerId("Kari,pw", "127.0.0.1").result;
    ASSERT_GT(session, 0);
    const std::string text = "{\"text\": \"Kari;" + std::to_string(session) + ";S;P;1;q;|1;|1;Yes\"}";

    {
        // 50 MB in chunks, with no log-in: read and dropped, then refused.
        RawConnection connection(server.port);
        ASSERT_TRUE(connection.connected);
        connection.Send("POST /api/send-result HTTP/1.1\r\nHost: test\r\nTransfer-Encoding: chunked\r\n"
                        "Content-Type: application/json\r\n\r\n");
        // The chunk size line is hex: 0x10000 is 65,536 bytes, and 800 chunks make 52,428,800. The
        // loop ends early at the first failed send once the server has closed.
        const std::string chunk = "10000\r\n" + std::string(0x10000, 'x') + "\r\n";
        for (int i = 0; i < 800 && connection.Send(chunk); ++i) {
        }
        connection.Send("0\r\n\r\n");
        EXPECT_EQ(StatusOf(connection.ReadToClose()), 413);
    }
    struct Case {
        const char* what;
        std::string request;
        int status;
    } cases[] = {
        {"a length of 300 MB, refused before the body",
         Post("/api/send-result", "", "").substr(0, 0) + "POST /api/send-result HTTP/1.1\r\nHost: test\r\n"
                                                         "Content-Length: 300000000\r\n\r\n",
         413},
        {"a body compressed with gzip", Post("/api/send-result", "Content-Encoding: gzip\r\n", text), 415},
        {"a small chunked body is fine",
         "POST /api/send-result HTTP/1.1\r\nHost: test\r\nConnection: close\r\nTransfer-Encoding: "
         "chunked\r\n\r\n" +
             [&text] {
                 // %zx writes the body length in lowercase hex, as a chunk size line needs. The
                 // zero-size chunk after the body ends the message.
                 char size[16];
                 std::snprintf(size, sizeof size, "%zx", text.size());
                 return std::string(size) + "\r\n" + text + "\r\n0\r\n\r\n";
             }(),
         200},
        {"many small header fields",
         Post(
             "/api/send-result",
             [] {
                 // 100 fields of about a dozen bytes each. Only their count is large, yet 431 is
                 // expected.
                 std::string headers;
                 for (int i = 0; i < 100; ++i) {
                     headers += "X-Field-" + std::to_string(i) + ": 1\r\n";
                 }
                 return headers;
             }(),
             text),
         431},
    };
    // Each case uses a fresh connection. A refusal must actually be sent, or ReadToClose waits out
    // its timeout and StatusOf gives 0. The 300 MB case sends no body at all, so its 413 can only
    // come from the headers.
    for (const Case& c : cases) {
        RawConnection connection(server.port);
        ASSERT_TRUE(connection.connected);
        connection.Send(c.request);
        EXPECT_EQ(StatusOf(connection.ReadToClose()), c.status) << c.what;
    }
    {
        // 2000 header fields of 8 KB: refused as soon as they no longer fit (the rest is not read).
        RawConnection connection(server.port);
        ASSERT_TRUE(connection.connected);
        connection.Send("POST /api/send-result HTTP/1.1\r\nHost: test\r\n");
        // Each field is over 8 KiB, so 2000 of them would exceed 16 MiB. Sending stops at the
        // first failed send.
        const std::string field = "X-Big: " + std::string(8 * 1024, 'b') + "\r\n";
        for (int i = 0; i < 2000 && connection.Send(field); ++i) {
        }
        const int status = StatusOf(connection.ReadToClose());
        // 0 is accepted too, for a connection that ends before any answer can be read.
        EXPECT_TRUE(status == 0 || status == 431 || status == 413) << status;
    }
    // Every other request lacked a log-in or was refused, so exactly one answer is stored.
    EXPECT_EQ(server.storage->AnswerCount(), 1); // only the small chunked one
}

TEST_F(HostileClientTest, AFullPasswordQueueAnswersBusyAtOnce) {
    ADStatHttpServer::Options options;
    // One hashing thread and a single queue place.
    options.passwordThreads = 1;
    options.passwordQueue = 1;
    // The real cost, so that every check takes a while.
    RunningStatServer server(Db(), options, ADStatServiceOptions());
    ASSERT_GT(server.port, 0);
    ASSERT_TRUE(server.service->AddPupil("Kari", "pw"));
    std::vector<std::unique_ptr<RawConnection>> connections;
    // All 20 requests are sent before any answer is read, so they reach the server together.
    for (int i = 0; i < 20; ++i) {
        connections.push_back(std::make_unique<RawConnection>(server.port));
        ASSERT_TRUE(connections.back()->connected);
        connections.back()->Send(Post("/api/check-pupil", "", "{\"text\": \"Kari,pw\"}"));
    }
    int checked = 0;
    int busy = 0;
    for (auto& connection : connections) {
        const std::string answer = connection->ReadToClose();
        const int status = StatusOf(answer);
        // A refusal may be 503 or 429, but only 503 must carry Retry-After: 2.
        EXPECT_TRUE(status == 200 || status == 503 || status == 429) << answer;
        checked += status == 200 ? 1 : 0;
        if (status == 503) {
            ++busy;
            EXPECT_NE(answer.find("Retry-After: 2"), std::string::npos) << answer;
        }
    }
    // At least one check went through and at least one was turned away as busy.
    EXPECT_GE(checked, 1);
    EXPECT_GE(busy, 1);
}

TEST_F(HostileClientTest, AWholeClassLogsInAtOnce) {
    // The production password cost: 30 pupils, the game's three password checks each, all at the same
    // moment. Every connection is accepted and every check answered; the client waits as long as it
    // takes (how long that is, the benchmark measures).
    const ADStatServiceOptions production;
    RunningStatServer server(Db(), {}, production);
    ASSERT_GT(server.port, 0);
    constexpr int kPupils = 30;
    // The hash is made once and stored directly through storage, so setup hashes once at the
    // production cost rather than 30 times. Every pupil's password is "secret".
    const std::string hash = ADHashPassword("secret", production.passwordCost);
    for (int i = 0; i < kPupils; ++i) {
        ASSERT_TRUE(server.storage->AddPupil("Pupil" + std::to_string(i), hash));
    }
    std::atomic<int> answered{0};
    // ready acts as a barrier: each thread counts itself once its client exists, then spins until
    // all 30 have, so the posts start together.
    std::atomic<int> ready{0};
    std::vector<std::thread> pupils;
    for (int i = 0; i < kPupils; ++i) {
        pupils.emplace_back([i, &server, &answered, &ready] {
            httplib::Client client("127.0.0.1", server.port);
            client.set_connection_timeout(std::chrono::seconds(10));
            // A long read timeout, since at the production cost a check may wait in the queue for
            // a while.
            client.set_read_timeout(std::chrono::seconds(120));
            const std::string body = "{\"text\":\"Pupil" + std::to_string(i) + ",secret\"}";
            ++ready;
            while (ready < kPupils) {
                std::this_thread::yield();
            }
            // The three requests run in order on one client, each waiting for the previous answer.
            for (const char* method : {"/api/check-pupil", "/api/server-id", "/api/fetch-progress"}) {
                const auto answer = client.Post(method, body, "application/json");
                // An answer counts only with status 200 and a body containing neither "result":-1
                // nor a result of exactly 1.
                if (answer && answer->status == 200 &&
                    answer->body.find("\"result\":-1") == std::string::npos &&
                    answer->body.find("\"result\":1}") == std::string::npos) {
                    ++answered;
                }
            }
        });
    }
    for (std::thread& pupil : pupils) {
        pupil.join();
    }
    // 90 = 3 requests × 30 pupils.
    EXPECT_EQ(answered, 3 * kPupils);
}
