#include "StatTestDatabase.h"

#include <filesystem>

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
