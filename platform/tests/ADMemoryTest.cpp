/*
 * Checks the free-memory estimate. ADMemInfoAvailable parses text in the /proc/meminfo format and
 * adds MemAvailable to SwapFree, in bytes. ADAvailableMemory must give a positive figure for this
 * machine and must stay within the process's address-space limit.
 */
#include "ADMemory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/resource.h>

namespace {

TEST(ADMemory, AddsAvailableMemoryAndFreeSwap) {
    const std::pair<std::string, uint64_t> cases[] = {
        {"MemTotal:  8000 kB\nMemFree:  100 kB\nMemAvailable:  2000 kB\nSwapTotal: 500 kB\nSwapFree:  300 "
         "kB\n",
         2300ull * 1024},
        {"MemAvailable: 16777216 kB\n", 16777216ull * 1024}, // 16 GB does not overflow
        {"MemAvailableX: 5 kB\nSwapFree: 1 kB\n", 1024},     // names must match exactly
        {"MemAvailable: junk\n", 0},
        {"", 0},
    };
    // In the first case, 2000 kB available plus 300 kB free swap gives 2300 × 1024 bytes; MemFree
    // and the totals are not counted.
    for (const auto& [meminfo, expected] : cases) {
        EXPECT_EQ(ADMemInfoAvailable(meminfo), expected) << meminfo;
    }
}

TEST(ADMemory, ReportsMemoryOfThisMachine) {
    EXPECT_GT(ADAvailableMemory(), 0u);
}

TEST(ADMemory, RespectsTheAddressSpaceLimit) {
    // The limit is set in a child process, so this test program keeps its own.
    EXPECT_EXIT(
        {
            std::ifstream status("/proc/self/status");
            std::string line;
            uint64_t vmSize = 0;
            while (std::getline(status, line)) {
                if (line.rfind("VmSize:", 0) == 0) {
                    // The value follows the 7-character label in kB; stoull skips the spaces
                    // before it and stops at the unit.
                    vmSize = std::stoull(line.substr(7)) * 1024;
                }
            }
            const uint64_t room = 64ull << 20;
            rlimit limit{};
            getrlimit(RLIMIT_AS, &limit);
            limit.rlim_cur = static_cast<rlim_t>(vmSize + room);
            if (vmSize == 0 || setrlimit(RLIMIT_AS, &limit) != 0) {
                // Exit code 2 marks a setup failure, kept apart from a wrong estimate (1). With
                // the limit at VmSize plus 64 MiB, the estimate must fall between 32 and 64 MiB.
                std::exit(2);
            }
            const uint64_t available = ADAvailableMemory();
            std::exit(available <= room && available > room / 2 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
