// Results per second and latency of the statistics server on loopback (SQLite storage, 1 and 8
// kept-alive connections), beside raw inserts of the same rows into the same kind of SQLite file,
// one durable transaction each and in batches of 100; a class of 30 logging in at once with the
// production password cost; what a 50 MB chunked body costs the server in memory; and the
// teachers' report over a million stored answers (time and peak memory).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "ADPasswordHash.h"
#include "ADReportPage.h"
#include "ADSqliteStorage.h"
#include "ADStatHttpServer.h"
#include "ADStatService.h"

namespace {
constexpr int kAnswers = 2000; // per run, shared by the connections
constexpr int kBatch = 100;

// mkdtemp creates a fresh folder from the pattern; whoever uses the path removes that whole folder
// when done.
std::string TempDatabase() {
    char pattern[] = "/tmp/vollo-bench-XXXXXX";
    return std::string(mkdtemp(pattern)) + "/stats.db";
}

// The same fields as Row(i) in the protocol's semicolon form; ServerResults puts the pupil name
// and session number in front.
std::string Line(int i) {
    return "Load;P" + std::to_string(i) + ";1;" + std::to_string(i) + " + 1;|" + std::to_string(i + 1) +
           ";|" + std::to_string(i + 1) + ";Yes";
}

ADAnswerRow Row(int i) {
    return {"Pupil0",
            0,
            "Load",
            "P" + std::to_string(i),
            1,
            std::to_string(i) + " + 1",
            "|" + std::to_string(i + 1),
            "|" + std::to_string(i + 1),
            true};
}

// The server on a SQLite file in a temporary folder, serving on its own thread.
struct BenchServer {
    // Members are built in declaration order (file, storage, service, HTTP server), each needing
    // the one before; binding port 0 returns the port the system chose.
    explicit BenchServer(const ADStatServiceOptions& settings = {})
        : db(TempDatabase()), storage(db), service(storage, settings), http(service, Options()) {
        port = http.Bind();
        serving = std::thread([this] { http.Serve(); });
    }
    // Stop ends Serve so the thread can be joined before the service and storage it uses are
    // destroyed; only then is the temporary folder removed.
    ~BenchServer() {
        http.Stop();
        serving.join();
        std::filesystem::remove_all(std::filesystem::path(db).parent_path());
    }
    static ADStatHttpServer::Options Options() {
        ADStatHttpServer::Options options;
        options.port = 0;
        options.log = false;
        return options;
    }
    std::string db;
    ADSqliteStorage storage;
    ADStatService service;
    ADStatHttpServer http;
    int port = -1;
    std::thread serving;
};

double Quantile(std::vector<double>& samples, double q) {
    if (samples.empty()) {
        return 0.0;
    }
    std::sort(samples.begin(), samples.end());
    // Sorts the samples in place and takes the nearest lower rank: 2000 samples at 0.99 give index
    // 1979 (1979.01 truncated).
    return samples[static_cast<size_t>(q * static_cast<double>(samples.size() - 1))];
}

// The server's peak resident memory so far, in MiB (the server runs in this process).
double PeakMemoryMiB() {
    // The value after VmHWM: is in kB, divided by 1024 for MiB; 0 is returned when the line is
    // absent.
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "VmHWM:") {
            double kib = 0;
            status >> kib;
            return kib / 1024.0;
        }
    }
    return 0.0;
}

void ServerResults(benchmark::State& state) {
    const int connections = static_cast<int>(state.range(0));
    BenchServer server;
    // Each connection gets its own pupil and a session numbered 1000 + c, so results are sent
    // without logging in.
    for (int c = 0; c < connections; ++c) {
        server.storage.AddPupil("Pupil" + std::to_string(c), "unused");
        server.storage.AddSession(1000 + c, "Pupil" + std::to_string(c), std::time(nullptr));
    }
    std::vector<double> latencies;
    int64_t results = 0;
    for (auto _ : state) {
        std::vector<std::vector<double>> perThread(static_cast<size_t>(connections));
        std::vector<std::thread> clients;
        for (int c = 0; c < connections; ++c) {
            // Each client keeps one connection open with Nagle's algorithm off, so a small request
            // is not held back waiting for an acknowledgement.
            clients.emplace_back([c, connections, &server, &perThread] {
                httplib::Client client("127.0.0.1", server.port);
                client.set_keep_alive(true);
                client.set_tcp_nodelay(true);
                const std::string prefix = "Pupil" + std::to_string(c) + ";" + std::to_string(1000 + c) + ";";
                // The 2000 answers are split among the connections: 250 each with 8, all 2000 with
                // one.
                for (int i = 0; i < kAnswers / connections; ++i) {
                    const std::string body = "{\"text\":\"" + prefix + Line(i) + "\"}";
                    const auto start = std::chrono::steady_clock::now();
                    const auto answer = client.Post("/api/send-result", body, "application/json");
                    const auto end = std::chrono::steady_clock::now();
                    // A client stops at its first failed or refused request; only acknowledged
                    // results are counted, and the stored counter shows what reached the database.
                    if (!answer || answer->status != 200) {
                        return;
                    }
                    // Each thread writes only its own vector, so no lock is needed; the vectors
                    // are merged after the joins.
                    perThread[c].push_back(std::chrono::duration<double, std::milli>(end - start).count());
                }
            });
        }
        for (std::thread& client : clients) {
            client.join();
        }
        for (const auto& samples : perThread) {
            latencies.insert(latencies.end(), samples.begin(), samples.end());
            results += static_cast<int64_t>(samples.size());
        }
    }
    state.counters["results_per_s"] =
        benchmark::Counter(static_cast<double>(results), benchmark::Counter::kIsRate);
    state.counters["p50_ms"] = Quantile(latencies, 0.50);
    state.counters["p99_ms"] = Quantile(latencies, 0.99);
    state.counters["stored"] = static_cast<double>(server.storage.AnswerCount());
}

// The same rows straight into SQLite, one durable transaction each, as an acknowledgement needs.
void RawSqliteInserts(benchmark::State& state) {
    const std::string db = TempDatabase();
    int64_t rows = 0;
    {
        // The storage lives in its own scope so the database is closed before its folder is
        // removed.
        ADSqliteStorage storage(db);
        storage.AddPupil("Pupil0", "unused");
        for (auto _ : state) {
            for (int i = 0; i < kAnswers; ++i) {
                storage.AddAnswer(Row(i));
                ++rows;
            }
        }
    }
    state.counters["rows_per_s"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsRate);
    std::filesystem::remove_all(std::filesystem::path(db).parent_path());
}

// The same rows in durable transactions of 100 rows each.
void RawSqliteBatchesOf100(benchmark::State& state) {
    const std::string db = TempDatabase();
    int64_t rows = 0;
    {
        ADSqliteStorage storage(db);
        storage.AddPupil("Pupil0", "unused");
        for (auto _ : state) {
            // 2000 rows make 20 transactions of 100 each, against 2000 transactions in
            // RawSqliteInserts.
            for (int start = 0; start < kAnswers; start += kBatch) {
                std::vector<ADAnswerRow> batch;
                for (int i = start; i < start + kBatch; ++i) {
                    batch.push_back(Row(i));
                }
                storage.AddAnswers(batch);
                rows += kBatch;
            }
        }
    }
    state.counters["rows_per_s"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsRate);
    std::filesystem::remove_all(std::filesystem::path(db).parent_path());
}

// 30 pupils log in at once, each with the game's three password checks, at the production cost.
void ClassLogIn(benchmark::State& state) {
    constexpr int kPupils = 30;
    BenchServer server;
    // Hashed once at the service's default cost and shared by all 30 pupils, so the setup does not
    // pay for 30 hashes.
    const std::string hash = ADHashPassword("secret", ADStatServiceOptions().passwordCost);
    for (int i = 0; i < kPupils; ++i) {
        server.storage.AddPupil("Pupil" + std::to_string(i), hash);
    }
    std::vector<double> latencies;
    int failed = 0;
    for (auto _ : state) {
        std::vector<std::vector<double>> perPupil(kPupils);
        std::vector<int> failures(kPupils, 0);
        std::vector<std::thread> pupils;
        for (int p = 0; p < kPupils; ++p) {
            pupils.emplace_back([p, &server, &perPupil, &failures] {
                httplib::Client client("127.0.0.1", server.port);
                const std::string body = "{\"text\":\"Pupil" + std::to_string(p) + ",secret\"}";
                // Each pupil sends the same name and password to all three methods over one
                // connection; latency is recorded even when a call fails, and failures are counted
                // separately.
                for (const char* method : {"/api/check-pupil", "/api/server-id", "/api/fetch-progress"}) {
                    const auto start = std::chrono::steady_clock::now();
                    const auto answer = client.Post(method, body, "application/json");
                    perPupil[p].push_back(
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                            .count());
                    failures[p] += answer && answer->status == 200 ? 0 : 1;
                }
            });
        }
        for (std::thread& pupil : pupils) {
            pupil.join();
        }
        for (int p = 0; p < kPupils; ++p) {
            latencies.insert(latencies.end(), perPupil[p].begin(), perPupil[p].end());
            failed += failures[p];
        }
    }
    state.counters["checks"] = static_cast<double>(latencies.size());
    state.counters["failed"] = failed;
    state.counters["p50_ms"] = Quantile(latencies, 0.50);
    state.counters["p99_ms"] = Quantile(latencies, 0.99);
}

// A 50 MB chunked body with no log-in: refused with 413 after reading, never held.
void ChunkedBodyMemory(benchmark::State& state) {
    BenchServer server;
    const double before = PeakMemoryMiB();
    int status = 0;
    for (auto _ : state) {
        const int socketFd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(server.port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connect(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        std::string request =
            "POST /api/send-result HTTP/1.1\r\nHost: bench\r\nTransfer-Encoding: chunked\r\n\r\n";
        send(socketFd, request.data(), request.size(), MSG_NOSIGNAL);
        // Chunk sizes are hexadecimal: 10000 is 65536 bytes, and 800 of them make 52,428,800
        // bytes, the 50 MB.
        const std::string chunk = "10000\r\n" + std::string(0x10000, 'x') + "\r\n";
        for (int i = 0; i < 800; ++i) {
            // Sending stops at the first send that fails, as when the connection has been closed.
            if (send(socketFd, chunk.data(), chunk.size(), MSG_NOSIGNAL) <= 0) {
                break;
            }
        }
        send(socketFd, "0\r\n\r\n", 5, MSG_NOSIGNAL);
        char answer[64] = {};
        // A status line starts with the 9 bytes "HTTP/1.1 " before the three-digit code, so more
        // than 12 bytes are needed to read it.
        if (recv(socketFd, answer, sizeof answer - 1, 0) > 12) {
            status = std::atoi(answer + 9);
        }
        close(socketFd);
    }
    state.counters["status"] = status;
    // Growth of the high-water mark across the upload shows whether the body was held in memory.
    state.counters["peak_growth_MiB"] = PeakMemoryMiB() - before;
}

// The report's first page with a million answers stored: the database sends one page and the counts,
// so the peak memory of the process hardly grows while the report is made.
void ReportOfAMillionAnswers(benchmark::State& state) {
    // These shadow the file's constants for this benchmark only.
    constexpr int kAnswers = 1'000'000;
    constexpr int kBatch = 10'000;
    const std::string db = TempDatabase();
    ADSqliteStorage storage(db);
    storage.AddPupil("Pupil0", "unused");
    for (int start = 0; start < kAnswers; start += kBatch) {
        std::vector<ADAnswerRow> answers;
        for (int i = start; i < start + kBatch; ++i) {
            // Twelve sets and one answer in three wrong (i % 3 == 0), so the report has several
            // sets and mixed results to count; the second field runs upward from 1,000,000.
            answers.push_back({"Pupil0", 1'000'000 + i, "Set" + std::to_string(i % 12),
                               "P" + std::to_string(i), 1, std::to_string(i) + " + 1",
                               "|" + std::to_string(i + 1), "|" + std::to_string(i + 1), i % 3 != 0});
        }
        storage.AddAnswers(answers);
    }
    // The baseline is taken after the million rows are written, so only building the report can
    // raise the peak further.
    const double before = PeakMemoryMiB();
    size_t bytes = 0;
    const ADReportTexts texts(ADReportLanguage::ENGLISH);
    const ADPageFrame frame{texts, "Berit", "token", "/report", 0};
    for (auto _ : state) {
        // Only the size of the last page built is kept for the page_kB counter.
        bytes = ADReportFor(storage, frame, {}).size();
    }
    state.counters["page_kB"] = static_cast<double>(bytes) / 1024.0;
    state.counters["peak_growth_MiB"] = PeakMemoryMiB() - before;
    std::filesystem::remove_all(std::filesystem::path(db).parent_path());
}
} // namespace

// First, so that no earlier run has raised the peak already.
BENCHMARK(ChunkedBodyMemory)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
// Three runs of the report over the same stored million rows.
BENCHMARK(ReportOfAMillionAnswers)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
// Each Arg becomes state.range(0), the number of connections: one run with 1 and one with 8.
BENCHMARK(ServerResults)->Arg(1)->Arg(8)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RawSqliteInserts)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RawSqliteBatchesOf100)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ClassLogIn)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
