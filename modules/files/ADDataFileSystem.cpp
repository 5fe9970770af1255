/*
 * Each public operation parses the name with ADDataName::Parse first and gives its failure answer
 * (null, 0 or false) when the system is not opened or the name is refused. Only then does it call
 * the subclass's SizeOf, ReadWhole or Store. Files and streams are created with new here and freed
 * by the matching Close call.
 */
#include "ADDataFileSystem.h"

#include "ADMemoryFile.h"

namespace {
// Sizes and reads are int32 in the interface, and no read allocates more than the game's cap: a
// larger file is treated as unreadable rather than reported with a wrapped size.
constexpr uint64_t kLargestFile = static_cast<uint64_t>(kMaxGameFileBytes);
// This keeps the cast in FileSize from wrapping: any size that passed the kLargestFile check fits
// in int32_t.
static_assert(kMaxGameFileBytes <= INT32_MAX);
} // namespace

ADBaseFileObject* ADDataFileSystem::OpenFileObject(const std::string& name) {
    const auto parsed = ADDataName::Parse(name);
    if (!opened || !parsed) {
        return nullptr;
    }
    auto bytes = ReadWhole(*parsed);
    // The size is checked here too, whatever ReadWhole itself does, so an oversized result gives
    // null.
    if (!bytes || bytes->size() > kLargestFile) {
        return nullptr;
    }
    // The memory file owns the bytes; the caller hands it back to CloseFileObject to free it.
    return new ADMemoryFile(std::move(*bytes));
}

void ADDataFileSystem::CloseFileObject(ADBaseFileObject* file) {
    delete file;
}

int32_t ADDataFileSystem::FileSize(const std::string& name) {
    const auto parsed = ADDataName::Parse(name);
    if (!opened || !parsed) {
        return 0;
    }
    const auto size = SizeOf(*parsed);
    if (!size || *size > kLargestFile) {
        return 0;
    }
    return static_cast<int32_t>(*size);
}

bool ADDataFileSystem::FileExists(const std::string& name) {
    const auto parsed = ADDataName::Parse(name);
    // Existence only asks SizeOf, so a file over the cap exists while FileSize reports 0 for it.
    return opened && parsed && SizeOf(*parsed).has_value();
}

ADStream* ADDataFileSystem::OpenFile(const std::string& name) {
    const auto parsed = ADDataName::Parse(name);
    if (!opened || !parsed) {
        return nullptr;
    }
    auto bytes = ReadWhole(*parsed);
    if (!bytes || bytes->size() > kLargestFile) {
        return nullptr;
    }
    return new ADStream(std::move(*bytes));
}

void ADDataFileSystem::CloseFile(ADStream* stream) {
    delete stream;
}

bool ADDataFileSystem::WriteFile(const std::string& name, ADStream* stream) {
    const auto parsed = ADDataName::Parse(name);
    // A null stream is refused like a refused name.
    if (!opened || !parsed || stream == nullptr) {
        return false;
    }
    return Store(*parsed, stream->Bytes());
}
