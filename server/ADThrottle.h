#pragma once
// How failed attempts slow down whoever makes them: the first few are free, then every further
// failure doubles the wait before the next attempt, up to a cap. Nothing is locked for good: the
// count is forgotten after a quiet spell. The counts live in the database (ADStatStorage), so every
// server process behind a load balancer applies the same ones.
#include <cstdint>
#include <optional>

struct ADThrottlePolicy {
    int freeFailures = 3;          // failures before the first wait
    int64_t firstWait = 1;         // seconds of wait after the first failure past the free ones
    int64_t maxWait = 60;          // the wait never grows past this
    int64_t forgetAfter = 15 * 60; // a count with no failure for this long starts again at 0
};

struct ADThrottleState {
    int64_t failures = 0;
    int64_t lastFailure = 0; // seconds since 1970
};

// The failures still counted at now.
int64_t ADThrottleFailures(const ADThrottlePolicy& policy, const ADThrottleState& state, int64_t now);
// Seconds until the next attempt is allowed (0: allowed now).
int64_t ADThrottleWait(const ADThrottlePolicy& policy, const ADThrottleState& state, int64_t now);

// The state after one more attempt, counted as a failure until it is forgiven; nullopt when the
// attempt must wait.
std::optional<ADThrottleState> ADThrottleTake(const ADThrottlePolicy& policy, const ADThrottleState& state,
                                              int64_t now);
// The state after a failure.
ADThrottleState ADThrottleFail(const ADThrottlePolicy& policy, const ADThrottleState& state, int64_t now);
// The state after taking back one counted failure, or all of them.
ADThrottleState ADThrottleForgive(const ADThrottleState& state, bool all);
