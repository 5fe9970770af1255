/*
 * Runs one PostgreSQL server per test program through the VOLLO_PG_SCRIPT script: the
 * function-local static in TheServer starts it on the first call, and its destructor stops it when
 * the program exits. An empty url marks a server that is not running, and both entry points check
 * it first.
 */
#include "ThrowawayPostgres.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <libpq-fe.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
class Server {
public:
    Server() {
        char pattern[] = "/tmp/vollo-pg-XXXXXX";
        if (mkdtemp(pattern) == nullptr) {
            whyNot = "no temporary folder";
            return;
        }
        folder = pattern;
        const std::string command = std::string(VOLLO_PG_SCRIPT) + " start " + folder;
        FILE* pipe = popen(command.c_str(), "r");
        std::array<char, 512> buffer{};
        // The script's standard output is the server's URL; its trailing line break is stripped
        // below.
        while (pipe != nullptr && std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
            url += buffer.data();
        }
        const int status = pipe != nullptr ? pclose(pipe) : -1;
        while (!url.empty() && (url.back() == '\n' || url.back() == '\r')) {
            url.pop_back();
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || url.empty()) {
            // Exit status 3 from the script means there is no server program, the only failure a
            // caller may skip.
            missing = WIFEXITED(status) && WEXITSTATUS(status) == 3;
            whyNot =
                missing ? "no PostgreSQL server program installed" : "the throwaway PostgreSQL did not start";
            url.clear();
        }
    }
    ~Server() {
        if (!folder.empty()) {
            const std::string command = std::string(VOLLO_PG_SCRIPT) + " stop " + folder;
            [[maybe_unused]] const int ignored = std::system(command.c_str());
        }
    }
    std::string folder;
    std::string url;
    std::string whyNot;
    bool missing = false;
    int databases = 0;
};

Server& TheServer() {
    static Server server;
    return server;
}
} // namespace

bool ThrowawayPostgresRestart() {
    Server& server = TheServer();
    if (server.url.empty()) {
        return false;
    }
    const std::string command = std::string(VOLLO_PG_SCRIPT) + " restart " + server.folder;
    return std::system(command.c_str()) == 0;
}

std::string ThrowawayPostgresDatabase(std::string& whyNot) {
    Server& server = TheServer();
    if (server.url.empty()) {
        const char* ci = std::getenv("CI");
        // Only a machine without the server program may skip, and never CI.
        whyNot = server.whyNot +
                 (server.missing && (ci == nullptr || std::string(ci) != "true") ? "" : " (fatal)");
        return {};
    }
    // The process id and a running count keep names apart across test programs and calls, e.g. the
    // third call of pid 4242 gets vollo_test_4242_3.
    const std::string name =
        "vollo_test_" + std::to_string(getpid()) + "_" + std::to_string(++server.databases);
    PGconn* connection = PQconnectdb(server.url.c_str());
    PGresult* result = PQexec(connection, ("CREATE DATABASE " + name).c_str());
    const bool made = PQresultStatus(result) == PGRES_COMMAND_OK;
    PQclear(result);
    PQfinish(connection);
    if (!made) {
        whyNot = "could not create a test database (fatal)";
        return {};
    }
    // Keeps the URL up to its last '/' and appends the new name, so the connection settings stay
    // the same and only the database changes.
    return server.url.substr(0, server.url.rfind('/') + 1) + name;
}
