#pragma once
// A fresh database of one engine for a test, in a temporary folder removed afterwards.
#include <gtest/gtest.h>
#include <string>

#include "ADStatService.h"

class StatTestDatabase : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string folder; // temporary, ends with '/'
    std::string db;     // SQLite file or postgresql:// URL
};

// Both engines, named in the test names.
#define VOLLO_BOTH_ENGINES(suite)                                                                            \
    INSTANTIATE_TEST_SUITE_P(Engines, suite, ::testing::Values("sqlite", "postgresql"),                      \
                             [](const ::testing::TestParamInfo<std::string>& info) { return info.param; })

// The service's settings for tests: the production throttles with a cheap password hash, so that
// many log-ins stay quick in the sanitizer build too.
ADStatServiceOptions StatTestServiceOptions();
// A loopback TCP port that was free at the moment of asking (for a server program started by a test).
int FreeLoopbackPort();
