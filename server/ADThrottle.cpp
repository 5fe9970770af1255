/*
 * Pure functions over a throttle state that the caller reads and writes back itself. Take checks
 * the wait and counts the attempt as a failure in advance, Fail adds one, and Forgive takes back
 * one or all.
 */
#include "ADThrottle.h"

#include <algorithm>

int64_t ADThrottleFailures(const ADThrottlePolicy& policy, const ADThrottleState& state, int64_t now) {
    return now - state.lastFailure >= policy.forgetAfter ? 0 : state.failures;
}

int64_t ADThrottleWait(const ADThrottlePolicy& policy, const ADThrottleState& state, int64_t now) {
    const int64_t over = ADThrottleFailures(policy, state, now) - policy.freeFailures;
    if (over <= 0) {
        return 0;
    }
    int64_t wait = policy.firstWait;
    // With the default policy, 5 failures give over 2 and a wait of 2 s, and 10 give 1·2^6 = 64,
    // cut to 60; doubling stops at the cap, so a huge count cannot overflow.
    for (int64_t i = 1; i < over && wait < policy.maxWait; ++i) {
        wait *= 2;
    }
    return std::max<int64_t>(0, std::min(wait, policy.maxWait) - (now - state.lastFailure));
}

std::optional<ADThrottleState> ADThrottleTake(const ADThrottlePolicy& policy, const ADThrottleState& state,
                                              int64_t now) {
    if (ADThrottleWait(policy, state, now) > 0) {
        return std::nullopt;
    }
    return ADThrottleFail(policy, state, now);
}

ADThrottleState ADThrottleFail(const ADThrottlePolicy& policy, const ADThrottleState& state, int64_t now) {
    return {ADThrottleFailures(policy, state, now) + 1, now};
}

ADThrottleState ADThrottleForgive(const ADThrottleState& state, bool all) {
    // lastFailure is kept, so forgiving does not restart the forget window.
    return {all ? 0 : std::max<int64_t>(0, state.failures - 1), state.lastFailure};
}
