#pragma once
// What the folder and the packed file system share: every operation checks the name, then asks the
// kind for its three primitives (size, whole contents, store). So both kinds refuse the same names
// and answer alike for the same tree.
#include <cstdint>
#include <optional>
#include <string>

#include "ADBaseFileSystem.h"
#include "ADDataName.h"

class ADDataFileSystem : public ADBaseFileSystem {
public:
    ADBaseFileObject* OpenFileObject(const std::string& name) override;
    void CloseFileObject(ADBaseFileObject* file) override;
    // 0 for a missing or refused file: callers size buffers from it.
    int32_t FileSize(const std::string& name) override;
    bool FileExists(const std::string& name) override;
    ADStream* OpenFile(const std::string& name) override;
    void CloseFile(ADStream* stream) override;
    bool WriteFile(const std::string& name, ADStream* stream) override;

protected:
    ~ADDataFileSystem() = default;

    // Size in bytes of a file, nothing when there is none.
    virtual std::optional<uint64_t> SizeOf(const ADDataName& name) = 0;
    virtual std::optional<std::string> ReadWhole(const ADDataName& name) = 0;
    virtual bool Store(const ADDataName& name, const std::string& bytes) = 0;

    bool opened = false;
};
