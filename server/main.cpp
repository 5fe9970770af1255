// vollo-statserver: the statistics server of Vollo's multi-user mode, and its administration.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <iostream>
#include <mutex>
#include <pthread.h>
#include <sys/stat.h>
#include <thread>

#include "ADStatAdmin.h"
#include "ADStatArguments.h"
#include "ADStatHttpServer.h"
#include "ADStatService.h"
#include "ADStatStorage.h"

namespace {
// Printed below the error message whenever the command line cannot be parsed, before exit status
// 2.
constexpr const char* kUsage =
    "usage:\n"
    "  vollo-statserver serve --db DB [--listen ADDRESS:PORT] [--cert FILE --key FILE] [--several-pcs]\n"
    "                         [--keep-days DAYS]\n"
    "  vollo-statserver add-pupil NAME --db DB [--create] [--class CLASS]\n"
    "  vollo-statserver remove-pupil NAME --db DB\n"
    "  vollo-statserver set-password NAME --db DB\n"
    "  vollo-statserver set-class NAME --class CLASS --db DB\n"
    "  vollo-statserver move-class CLASS --to NEWCLASS --db DB\n"
    "  vollo-statserver export-pupil NAME --db DB    (everything stored about the pupil, as JSON)\n"
    "  vollo-statserver add-teacher NAME --db DB [--create]\n"
    "  vollo-statserver remove-teacher NAME --db DB\n"
    "  vollo-statserver list --db DB\n"
    "  vollo-statserver export FILE.csv --db DB\n"
    "DB is a SQLite file or a postgresql:// URL; only add-pupil and add-teacher with --create make a\n"
    "new one. The default address is 127.0.0.1:47474; use 0.0.0.0:47474 to serve the classroom. A\n"
    "pupil's log-in ends the pupil's older sessions unless --several-pcs lets a pupil play on several\n"
    "PCs at once. With --keep-days answers older than DAYS days are deleted (at start and hourly).\n"
    "Passwords are read twice without echo from a terminal, or one line from standard\n"
    "input. Files this program makes (database, export) are readable by their owner only.\n";

// Deletes the answers past the kept days at start and then every hour, until stopped.
class ADRetention {
public:
    // The worker starts only when KeepDays is above zero. With 0, the value when --keep-days is
    // absent, no thread exists and Stop only sets the flag.
    explicit ADRetention(ADStatService& service) : service(service) {
        if (service.KeepDays() > 0) {
            worker = std::thread([this] { Loop(); });
        }
    }
    ~ADRetention() { Stop(); }
    // stopping is set under the mutex, so it cannot change between Loop's check and its wait, and
    // the notify is never lost. join then waits for any pass already running. A second call, as
    // from the destructor after an explicit Stop, finds the thread no longer joinable and returns.
    void Stop() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        if (worker.joinable()) {
            worker.join();
        }
    }

private:
    static constexpr std::chrono::hours kEvery{1};
    // Holds the mutex through each deletion pass. wait_for releases it while sleeping, so Stop can
    // take it only between passes. The first pass runs as soon as the thread starts.
    void Loop() {
        std::unique_lock lock(mutex);
        while (!stopping) {
            // A failed pass is logged and the loop goes on to the next hour. An exception leaving
            // the thread function would end the whole process.
            try {
                const int64_t deleted = service.ForgetOldAnswers();
                if (deleted > 0) {
                    std::cerr << "vollo-statserver: " << deleted << " answers older than "
                              << service.KeepDays() << " days deleted" << std::endl;
                }
            } catch (const std::exception& e) {
                std::cerr << "vollo-statserver: old answers not deleted: " << e.what() << std::endl;
            }
            // Returns when Stop sets stopping and notifies, or after one hour; the predicate also
            // absorbs spurious wakeups.
            wake.wait_for(lock, kEvery, [this] { return stopping; });
        }
    }
    ADStatService& service;
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    std::thread worker;
};

// Returns 2 for a malformed --listen or an unpaired --cert/--key. Returns 1 when the server cannot
// start or Serve reports failure.
int Serve(ADStatService& service, const ADStatArguments& args) {
    const size_t colon = args.listen.rfind(':');
    ADStatHttpServer::Options options;
    if (colon == std::string::npos) {
        std::cerr << "vollo-statserver: --listen wants ADDRESS:PORT\n";
        return 2;
    }
    options.host = args.listen.substr(0, colon);
    // std::stoi throws on text with no leading number and on overflow. Both become -1 and fail the
    // range check below.
    try {
        options.port = std::stoi(args.listen.substr(colon + 1));
    } catch (const std::exception&) {
        options.port = -1;
    }
    if (options.port < 0 || options.port > 65535) {
        std::cerr << "vollo-statserver: bad port in --listen\n";
        return 2;
    }
    // True when exactly one of the two is given. Neither means plain HTTP; both means HTTPS.
    if (args.cert.empty() != args.key.empty()) {
        std::cerr << "vollo-statserver: --cert and --key go together\n";
        return 2;
    }
    options.certFile = args.cert;
    options.keyFile = args.key;

    // SIGINT and SIGTERM are taken by one thread that stops the server cleanly.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Done before any thread is started, so the server's threads, the retention worker and the
    // stopper inherit the blocked mask. The two signals then wait for sigwait instead of taking
    // their default action of ending the process.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    ADStatHttpServer server(service, options);
    if (!server.Valid()) {
        std::cerr << "vollo-statserver: cannot load the certificate or key\n";
        return 1;
    }
    // Bind returns the port actually bound, and that is the one logged, so a requested port 0 is
    // reported as the port chosen.
    const int port = server.Bind();
    if (port < 0) {
        std::cerr << "vollo-statserver: cannot listen on " << args.listen << '\n';
        return 1;
    }
    std::cerr << "vollo-statserver: serving on " << (args.cert.empty() ? "http://" : "https://")
              << options.host << ':' << port << " (report at /report)" << std::endl;
    // sigwait returns on the first SIGINT or SIGTERM, and Stop then makes Serve return in the main
    // thread.
    std::thread stopper([&server, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.Stop();
    });
    ADRetention retention(service);
    const bool served = server.Serve();
    retention.Stop();
    // Served returns after Stop; wake the stopper if the server ended on its own.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    std::cerr << "vollo-statserver: stopped" << std::endl;
    return served ? 0 : 1;
}

// storage is declared before service, so it outlives the service that refers to it.
int Run(const ADStatArguments& args) {
    std::unique_ptr<ADStatStorage> storage;
    try {
        // Only --create may make a new database. Every other command, serve included, needs an
        // existing one and gets ADStorageMissing otherwise.
        storage = ADOpenStatStorage(args.db, args.create ? ADStorageOpen::CREATE : ADStorageOpen::EXISTING);
    } catch (const ADStorageMissing& e) {
        std::cerr << "vollo-statserver: " << e.what()
                  << "\n(add-pupil or add-teacher with --create makes a new database)\n";
        return 1;
    }
    ADStatServiceOptions settings;
    settings.severalPcs = args.severalPcs;
    // An absent --keep-days becomes 0, which leaves the retention thread unstarted.
    settings.keepDays = args.keepDays.empty() ? 0 : std::stoll(args.keepDays);
    ADStatService service(*storage, settings);
    if (args.command == "serve") {
        return Serve(service, args);
    }
    return ADStatAdmin(service).Run(args);
}
} // namespace

int main(int argc, char** argv) {
    // The database, its journal files and the export hold pupils' answers: owner only.
    umask(077);
    ADStatArguments args;
    // Set before Parse, so an explicit --listen replaces it.
    args.listen = "127.0.0.1:" + std::to_string(ADStatHttpServer::kDefaultPort);
    std::string error;
    // Skips argv[0]; std::min keeps the range empty when argc is 0.
    if (!args.Parse(std::vector<std::string>(argv + std::min(argc, 1), argv + argc), error)) {
        std::cerr << "vollo-statserver: " << error << '\n' << kUsage;
        return 2;
    }
    try {
        return Run(args);
    } catch (const std::exception& e) {
        std::cerr << "vollo-statserver: " << e.what() << '\n';
        return 1;
    }
}
