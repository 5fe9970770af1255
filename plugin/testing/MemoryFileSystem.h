#pragma once
// A game file system held in a map of names to bytes, for tests and benchmarks of the modules that
// read game data. Names are matched exactly.
#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "ADBaseFileSystem.h"

class MemoryFileSystem final : public ADBaseFileSystem {
public:
    ~MemoryFileSystem() = default;
    std::map<std::string, std::string> files;

    ADBaseFileObject* OpenFileObject(const std::string& name) override {
        auto it = files.find(name);
        return it == files.end() ? nullptr : new File(it->second);
    }
    void CloseFileObject(ADBaseFileObject* file) override { delete file; }
    int32_t FileSize(const std::string& name) override {
        auto it = files.find(name);
        return it == files.end() ? 0 : static_cast<int32_t>(it->second.size());
    }
    bool FileExists(const std::string& name) override { return files.count(name) != 0; }
    ADStream* OpenFile(const std::string& name) override {
        auto it = files.find(name);
        return it == files.end() ? nullptr : new ADStream(it->second);
    }
    void CloseFile(ADStream* stream) override { delete stream; }

private:
    // Successive reads continue where the last one stopped, as with the real file objects.
    class File final : public ADBaseFileObject {
    public:
        explicit File(const std::string& bytes) : bytes(bytes) {}
        int32_t Read(void* buffer, int32_t count) override {
            if (count <= 0) {
                return 0;
            }
            const size_t n = std::min(bytes.size() - position, static_cast<size_t>(count));
            std::memcpy(buffer, bytes.data() + position, n);
            position += n;
            return static_cast<int32_t>(n);
        }
        int32_t Size() const override { return static_cast<int32_t>(bytes.size()); }

    private:
        const std::string& bytes;
        size_t position = 0;
    };
};
