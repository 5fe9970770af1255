#pragma once
// How much memory the process may still use.
#include <cstdint>
#include <string>

// Bytes of available memory: MemAvailable plus SwapFree of /proc/meminfo, capped by what the address
// space limit (RLIMIT_AS) still leaves the process when one is set.
uint64_t ADAvailableMemory();

// MemAvailable plus SwapFree, in bytes, from the text of /proc/meminfo; 0 when neither is there.
uint64_t ADMemInfoAvailable(const std::string& meminfo);
