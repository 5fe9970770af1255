/*
 * Picks the storage engine from the form of the database text, then builds the three throttle
 * operations on the engine's ChangeThrottle, so each reads and writes a key's state in one step.
 */
#include "ADStatStorage.h"

#include "ADPostgresStorage.h"
#include "ADSqliteStorage.h"

std::unique_ptr<ADStatStorage> ADOpenStatStorage(const std::string& db, ADStorageOpen open) {
    // rfind at position 0 tests only the prefix; the PostgreSQL test comes first, so an empty text
    // falls through to the throw.
    if (db.rfind("postgresql://", 0) == 0 || db.rfind("postgres://", 0) == 0) {
        return std::make_unique<ADPostgresStorage>(db, open);
    }
    if (db.empty()) {
        throw ADStorageError("no database given");
    }
    return std::make_unique<ADSqliteStorage>(db, open);
}

bool ADStatStorage::TakeAttempt(const std::string& key, const ADThrottlePolicy& policy, int64_t now) {
    return ChangeThrottle(key,
                          [&](const ADThrottleState& state) { return ADThrottleTake(policy, state, now); });
}

void ADStatStorage::AddFailure(const std::string& key, const ADThrottlePolicy& policy, int64_t now) {
    ChangeThrottle(key, [&](const ADThrottleState& state) { return ADThrottleFail(policy, state, now); });
}

void ADStatStorage::Forgive(const std::string& key, bool all) {
    ChangeThrottle(key, [all](const ADThrottleState& state) { return ADThrottleForgive(state, all); });
}
