// Results per second and latency of the statistics server on loopback (SQLite storage, 8
// connections), beside raw inserts of the same rows into the same kind of SQLite file; and the
// teachers' report over a million stored answers (time and peak memory).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <httplib.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

#include "ADReportPage.h"
#include "ADSqliteStorage.h"
#include "ADStatHttpServer.h"
#include "ADStatService.h"

namespace {
constexpr int kConnections = 8;
constexpr int kPerConnection = 250;

std::string TempDatabase() {
    char pattern[] = "/tmp/vollo-bench-XXXXXX";
    return std::string(mkdtemp(pattern)) + "/stats.db";
}

std::string Line(int i) {
    return "Load;P" + std::to_string(i) + ";1;" + std::to_string(i) + " + 1;|" + std::to_string(i + 1) +
           ";|" + std::to_string(i + 1) + ";Yes";
}

void ServerResults(benchmark::State& state) {
    const std::string db = TempDatabase();
    ADSqliteStorage storage(db);
    ADStatService service(storage);
    for (int c = 0; c < kConnections; ++c) {
        storage.AddPupil("Pupil" + std::to_string(c), "unused");
        storage.AddSession(1000 + c, "Pupil" + std::to_string(c), std::time(nullptr));
    }
    ADStatHttpServer::Options options;
    options.port = 0;
    options.log = false;
    ADStatHttpServer server(service, options);
    const int port = server.Bind();
    std::thread serving([&server] { server.Serve(); });

    std::vector<double> latencies;
    int64_t results = 0;
    for (auto _ : state) {
        std::vector<std::vector<double>> perThread(kConnections);
        std::vector<std::thread> clients;
        for (int c = 0; c < kConnections; ++c) {
            clients.emplace_back([c, port, &perThread] {
                httplib::Client client("127.0.0.1", port);
                client.set_keep_alive(true);
                client.set_tcp_nodelay(true);
                const std::string prefix = "Pupil" + std::to_string(c) + ";" + std::to_string(1000 + c) + ";";
                for (int i = 0; i < kPerConnection; ++i) {
                    const std::string body = "{\"text\":\"" + prefix + Line(i) + "\"}";
                    const auto start = std::chrono::steady_clock::now();
                    const auto answer = client.Post("/api/send-result", body, "application/json");
                    const auto end = std::chrono::steady_clock::now();
                    if (!answer || answer->status != 200) {
                        return;
                    }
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
    server.Stop();
    serving.join();
    std::sort(latencies.begin(), latencies.end());
    const auto at = [&latencies](double q) {
        return latencies.empty()
                   ? 0.0
                   : latencies[static_cast<size_t>(q * static_cast<double>(latencies.size() - 1))];
    };
    state.counters["results_per_s"] =
        benchmark::Counter(static_cast<double>(results), benchmark::Counter::kIsRate);
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["stored"] = static_cast<double>(storage.AnswerCount());
    std::filesystem::remove_all(std::filesystem::path(db).parent_path());
}

// The same rows straight into SQLite, one durable transaction each, as an acknowledgement needs.
void RawSqliteInserts(benchmark::State& state) {
    const std::string db = TempDatabase();
    ADSqliteStorage storage(db);
    storage.AddPupil("Pupil0", "unused");
    int64_t rows = 0;
    for (auto _ : state) {
        for (int i = 0; i < kConnections * kPerConnection; ++i) {
            storage.AddAnswer({"Pupil0", 0, "Load", "P" + std::to_string(i), 1, std::to_string(i) + " + 1",
                               "|" + std::to_string(i + 1), "|" + std::to_string(i + 1), true});
            ++rows;
        }
    }
    state.counters["rows_per_s"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsRate);
    std::filesystem::remove_all(std::filesystem::path(db).parent_path());
}

// For scale: the same rows in one single transaction (what no acknowledged call can wait for).
void RawSqliteOneTransaction(benchmark::State& state) {
    const std::string db = TempDatabase();
    ADSqliteStorage storage(db);
    storage.AddPupil("Pupil0", "unused");
    int64_t rows = 0;
    for (auto _ : state) {
        std::vector<ADAnswerRow> answers;
        for (int i = 0; i < kConnections * kPerConnection; ++i) {
            answers.push_back({"Pupil0", 0, "Load", "P" + std::to_string(i), 1, std::to_string(i) + " + 1",
                               "|" + std::to_string(i + 1), "|" + std::to_string(i + 1), true});
        }
        storage.AddAnswers(answers);
        rows += static_cast<int64_t>(answers.size());
    }
    state.counters["rows_per_s"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsRate);
    std::filesystem::remove_all(std::filesystem::path(db).parent_path());
}
long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The report's first page with a million answers stored: the database sends one page and the counts,
// so the peak memory of the process hardly grows while the report is made.
void ReportOfAMillionAnswers(benchmark::State& state) {
    constexpr int kAnswers = 1'000'000;
    constexpr int kBatch = 10'000;
    const std::string db = TempDatabase();
    ADSqliteStorage storage(db);
    storage.AddPupil("Pupil0", "unused");
    for (int start = 0; start < kAnswers; start += kBatch) {
        std::vector<ADAnswerRow> answers;
        for (int i = start; i < start + kBatch; ++i) {
            answers.push_back({"Pupil0", 1'000'000 + i, "Set" + std::to_string(i % 12),
                               "P" + std::to_string(i), 1, std::to_string(i) + " + 1",
                               "|" + std::to_string(i + 1), "|" + std::to_string(i + 1), i % 3 != 0});
        }
        storage.AddAnswers(answers);
    }
    const long before = PeakKilobytes();
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = ADReportFor(storage, {}).size();
    }
    state.counters["page_kB"] = static_cast<double>(bytes) / 1024.0;
    state.counters["peak_growth_MB"] = static_cast<double>(PeakKilobytes() - before) / 1024.0;
    std::filesystem::remove_all(std::filesystem::path(db).parent_path());
}
} // namespace

BENCHMARK(ReportOfAMillionAnswers)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ServerResults)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RawSqliteInserts)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RawSqliteOneTransaction)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
