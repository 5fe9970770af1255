// vollo-statserver: the statistics server of Vollo's multi-user mode, and its administration.
#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>
#include <pthread.h>
#include <thread>

#include "ADCsvExport.h"
#include "ADPasswordPrompt.h"
#include "ADStatHttpServer.h"
#include "ADStatService.h"
#include "ADStatStorage.h"

namespace {
constexpr const char* kUsage =
    "usage:\n"
    "  vollo-statserver serve --db DB [--listen ADDRESS:PORT] [--cert FILE --key FILE] [--several-pcs]\n"
    "  vollo-statserver add-pupil NAME --db DB\n"
    "  vollo-statserver remove-pupil NAME --db DB\n"
    "  vollo-statserver list --db DB\n"
    "  vollo-statserver export FILE.csv --db DB\n"
    "  vollo-statserver add-teacher NAME --db DB\n"
    "DB is a SQLite file (made when missing) or a postgresql:// URL. The default address is\n"
    "127.0.0.1:47474; use 0.0.0.0:47474 to serve the classroom. A pupil's log-in ends the pupil's\n"
    "older sessions unless --several-pcs lets a pupil play on several PCs at once. Passwords are\n"
    "read twice without echo from a terminal, or one line from standard input.\n";

struct Arguments {
    std::string command;
    std::string operand;
    std::string db;
    std::string listen = "127.0.0.1:" + std::to_string(ADStatHttpServer::kDefaultPort);
    std::string cert;
    std::string key;
    bool severalPcs = false;
};

bool Parse(int argc, char** argv, Arguments& args) {
    if (argc < 2) {
        return false;
    }
    args.command = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string word = argv[i];
        std::string* option = word == "--db"       ? &args.db
                              : word == "--listen" ? &args.listen
                              : word == "--cert"   ? &args.cert
                              : word == "--key"    ? &args.key
                                                   : nullptr;
        if (word == "--several-pcs") {
            args.severalPcs = true;
        } else if (option != nullptr) {
            if (i + 1 >= argc) {
                return false;
            }
            *option = argv[++i];
        } else if (args.operand.empty() && word.rfind("--", 0) != 0) {
            args.operand = word;
        } else {
            return false;
        }
    }
    const bool needsOperand = args.command == "add-pupil" || args.command == "remove-pupil" ||
                              args.command == "export" || args.command == "add-teacher";
    return !args.db.empty() && needsOperand == !args.operand.empty();
}

int Serve(ADStatService& service, const Arguments& args) {
    const size_t colon = args.listen.rfind(':');
    ADStatHttpServer::Options options;
    if (colon == std::string::npos) {
        std::cerr << "vollo-statserver: --listen wants ADDRESS:PORT\n";
        return 2;
    }
    options.host = args.listen.substr(0, colon);
    try {
        options.port = std::stoi(args.listen.substr(colon + 1));
    } catch (const std::exception&) {
        options.port = -1;
    }
    if (options.port < 0 || options.port > 65535) {
        std::cerr << "vollo-statserver: bad port in --listen\n";
        return 2;
    }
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
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    ADStatHttpServer server(service, options);
    if (!server.Valid()) {
        std::cerr << "vollo-statserver: cannot load the certificate or key\n";
        return 1;
    }
    const int port = server.Bind();
    if (port < 0) {
        std::cerr << "vollo-statserver: cannot listen on " << args.listen << '\n';
        return 1;
    }
    std::cerr << "vollo-statserver: serving on " << (args.cert.empty() ? "http://" : "https://")
              << options.host << ':' << port << " (report at /report)" << std::endl;
    std::thread stopper([&server, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.Stop();
    });
    const bool served = server.Serve();
    // Served returns after Stop; wake the stopper if the server ended on its own.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    std::cerr << "vollo-statserver: stopped" << std::endl;
    return served ? 0 : 1;
}

int Run(const Arguments& args) {
    std::unique_ptr<ADStatStorage> storage = ADOpenStatStorage(args.db);
    ADStatServiceOptions settings;
    settings.severalPcs = args.severalPcs;
    ADStatService service(*storage, settings);
    if (args.command == "serve") {
        return Serve(service, args);
    }
    if (args.command == "add-pupil" || args.command == "add-teacher") {
        if (!ADStatService::ValidName(args.operand)) {
            std::cerr << "vollo-statserver: a name has 1 to 64 characters and none of , ; | or control "
                         "characters\n";
            return 1;
        }
        const std::optional<std::string> password = ADReadNewPassword(args.operand);
        if (!password) {
            std::cerr << "vollo-statserver: no password given\n";
            return 1;
        }
        const bool teacher = args.command == "add-teacher";
        if (teacher && password->empty()) {
            std::cerr << "vollo-statserver: a teacher needs a password\n";
            return 1;
        }
        if (!(teacher ? service.AddTeacher(args.operand, *password)
                      : service.AddPupil(args.operand, *password))) {
            std::cerr << "vollo-statserver: " << args.operand << " is already a pupil\n";
            return 1;
        }
        std::cout << (teacher ? "teacher " : "pupil ") << args.operand << " added\n";
        return 0;
    }
    if (args.command == "remove-pupil") {
        if (!storage->RemovePupil(args.operand)) {
            std::cerr << "vollo-statserver: no pupil " << args.operand << '\n';
            return 1;
        }
        std::cout << "pupil " << args.operand << " removed with all answers\n";
        return 0;
    }
    if (args.command == "list") {
        std::cout << "pupil\tpoints\tmap\tanswers\tright\n";
        for (const ADPupilRow& pupil : storage->Pupils()) {
            std::cout << pupil.name << '\t' << pupil.points << '\t' << pupil.mapNumber << '\t'
                      << pupil.answers << '\t' << pupil.rightAnswers << '\n';
        }
        return 0;
    }
    if (args.command == "export") {
        std::ofstream out(args.operand, std::ios::binary | std::ios::trunc);
        if (!out) {
            std::cerr << "vollo-statserver: cannot write " << args.operand << '\n';
            return 1;
        }
        const std::vector<ADAnswerRow> answers = storage->Answers({});
        ADWriteAnswersCsv(answers, out);
        out.close();
        if (!out) {
            std::cerr << "vollo-statserver: cannot write " << args.operand << '\n';
            return 1;
        }
        std::cout << answers.size() << " answers written to " << args.operand << '\n';
        return 0;
    }
    std::cerr << kUsage;
    return 2;
}
} // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (!Parse(argc, argv, args)) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        return Run(args);
    } catch (const std::exception& e) {
        std::cerr << "vollo-statserver: " << e.what() << '\n';
        return 1;
    }
}
