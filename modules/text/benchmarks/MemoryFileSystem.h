/*
 * Serves game files from the public files map, looked up by the exact name string, so tests can
 * hold font sheets and tables in memory. Opening a name that is not in the map gives nullptr, and
 * FileSize gives 0 for it. Each Close deletes what the matching Open allocated with new.
 */
#pragma once
// An in-memory game file system for the tests.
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
    class File final : public ADBaseFileObject {
    public:
        explicit File(const std::string& bytes) : bytes(bytes) {}
        int32_t Read(void* buffer, int32_t count) override {
            const size_t n = std::min(bytes.size(), static_cast<size_t>(count));
            std::memcpy(buffer, bytes.data(), n);
            return static_cast<int32_t>(n);
        }
        int32_t Size() const override { return static_cast<int32_t>(bytes.size()); }

    private:
        // Refers to the string stored in the map, so that map entry must outlive the File; Read
        // copies from the start of that string, at most count bytes.
        const std::string& bytes;
    };
};
