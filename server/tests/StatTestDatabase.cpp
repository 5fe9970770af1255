/*
 * Gives each test a SQLite file in a fresh temporary folder or a new throwaway PostgreSQL
 * database, plus helpers for cheap service options and a free port.
 */
#include "StatTestDatabase.h"

#include <filesystem>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "ThrowawayPostgres.h"

void StatTestDatabase::SetUp() {
    char pattern[] = "/tmp/vollo-stat-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = std::string(pattern) + "/";
    if (GetParam() == "sqlite") {
        db = folder + "stats.db";
        return;
    }
    std::string whyNot;
    db = ThrowawayPostgresDatabase(whyNot);
    if (db.empty()) {
        // Only a reason marked "(fatal)" fails the test; any other reason lets it skip.
        if (whyNot.find("(fatal)") != std::string::npos) {
            FAIL() << whyNot;
        }
        GTEST_SKIP() << whyNot;
    }
}

void StatTestDatabase::TearDown() {
    if (!folder.empty()) {
        std::filesystem::remove_all(folder);
    }
}

ADStatServiceOptions StatTestServiceOptions() {
    ADStatServiceOptions options;
    options.passwordCost = {1, 64 * 1024};
    return options;
}

int FreeLoopbackPort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Binding port 0 makes the system choose a port; getsockname reads it back, and after close
    // another process may take it.
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}
