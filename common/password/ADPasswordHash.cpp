/*
 * Wraps libsodium's argon2id string hashes. Each function first calls Ready, which starts the
 * library once, and then hashes, verifies or checks the cost of a stored hash string.
 * ADRandomPositiveId draws from libsodium's random source.
 */
#include "ADPasswordHash.h"

#include <sodium.h>

namespace {
bool Ready() {
    // A function-local static runs sodium_init only once, even on concurrent first calls. A failed
    // start makes every later call fail too.
    static const bool ready = sodium_init() >= 0;
    return ready;
}
} // namespace

std::string ADHashPassword(const std::string& password) {
    return ADHashPassword(password, {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE});
}

std::string ADHashPassword(const std::string& password, const ADPasswordCost& cost) {
    if (!Ready()) {
        return {};
    }
    char hash[crypto_pwhash_STRBYTES] = {};
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), cost.passes, cost.memoryBytes,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
        return {};
    }
    return hash;
}

bool ADPasswordNeedsRehash(const std::string& hash, const ADPasswordCost& cost) {
    // A hash filling the whole buffer would leave no room for the terminator, so it counts as
    // needing a new hash.
    if (!Ready() || hash.empty() || hash.size() >= crypto_pwhash_STRBYTES) {
        return true;
    }
    char stored[crypto_pwhash_STRBYTES] = {};
    hash.copy(stored, hash.size());
    // libsodium returns 1 for a different cost and -1 for an unreadable string; both count as
    // needing a rehash.
    return crypto_pwhash_str_needs_rehash(stored, cost.passes, cost.memoryBytes) != 0;
}

bool ADVerifyPassword(const std::string& hash, const std::string& password) {
    if (!Ready() || hash.empty() || hash.size() >= crypto_pwhash_STRBYTES) {
        return false;
    }
    // The library wants a terminated buffer of its own size.
    char stored[crypto_pwhash_STRBYTES] = {};
    hash.copy(stored, hash.size());
    return crypto_pwhash_str_verify(stored, password.data(), password.size()) == 0;
}

int ADRandomPositiveId() {
    if (!Ready()) {
        return 0;
    }
    // randombytes_uniform(n) gives 0 to n-1 without modulo bias. Adding 1 keeps the id above 0, so
    // 0 signals only a failed start.
    return static_cast<int>(randombytes_uniform(0x7FFFFFFFu - 1u)) + 1;
}
