#pragma once
// Salted, slow password hashes (argon2id, libsodium's self-describing string form). What is stored
// on disk or in a database is only ever such a hash, never the password itself.
#include <cstddef>
#include <string>

// Empty when the hash could not be made (out of memory). Every call draws a new salt, so two hashes
// of one password differ.
std::string ADHashPassword(const std::string& password);

// The work of one hash: passes over memoryBytes of memory (argon2id).
struct ADPasswordCost {
    unsigned long long passes = 2;
    size_t memoryBytes = 19u << 20;
};
// A hash of the given cost; empty when it could not be made.
std::string ADHashPassword(const std::string& password, const ADPasswordCost& cost);
// True when hash was made with another cost or algorithm than cost (and should be made again).
bool ADPasswordNeedsRehash(const std::string& hash, const ADPasswordCost& cost);

// True when password matches hash; false for a wrong password and for a malformed or empty hash.
bool ADVerifyPassword(const std::string& hash, const std::string& password);

// Uniformly random in 1 .. 2^31 - 1, from the operating system's secure source.
int ADRandomPositiveId();
