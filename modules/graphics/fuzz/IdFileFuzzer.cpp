// libFuzzer target for the image id file reader.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ADIdFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const ADLookupItem& item : ADParseIdFile(bytes)) {
        // Skipped lines never make an entry.
        if (item.id == -1) {
            __builtin_trap();
        }
    }
    return 0;
}
