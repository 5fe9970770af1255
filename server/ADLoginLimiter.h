#pragma once
// Counts failed password checks per key (a name or a client address) in one-minute windows, so
// that guessing passwords is slow however many requests arrive.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

class ADLoginLimiter {
public:
    explicit ADLoginLimiter(int maxFailuresPerMinute) : maxFailures(maxFailuresPerMinute) {}

    // False when key has used up its failures of the current minute (now in seconds).
    bool Allowed(const std::string& key, int64_t now);
    void Failed(const std::string& key, int64_t now);

private:
    struct Window {
        int64_t minute = 0;
        int failures = 0;
    };
    int maxFailures;
    std::mutex mutex;
    std::map<std::string, Window> windows;
};
