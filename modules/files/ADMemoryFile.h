#pragma once
// A file object over the whole file read into memory: successive Reads continue where the last one
// stopped, so a caller may read it in one go or in pieces.
#include <string>

#include "ADBaseFileSystem.h"

class ADMemoryFile : public ADBaseFileObject {
public:
    explicit ADMemoryFile(std::string bytes) : data(std::move(bytes)) {}

    int32_t Read(void* buffer, int32_t count) override;
    int32_t Size() const override { return static_cast<int32_t>(data.size()); }

private:
    std::string data;
    size_t position = 0;
};
