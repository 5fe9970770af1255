#pragma once
// A small game-data tree written both as a folder and as a zip archive, so that the two file system
// kinds can be asked the same questions.
#include <filesystem>
#include <map>
#include <string>

// Stored name (UTF-8, forward slashes) -> contents.
using FixtureFiles = std::map<std::string, std::string>;

// A fresh empty folder under the system's temporary folder, removed with the object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

void WriteFolder(const std::filesystem::path& root, const FixtureFiles& files);
// Writes the files as a zip archive; true on success.
bool WriteZip(const std::filesystem::path& archive, const FixtureFiles& files);
std::string ReadDiskFile(const std::filesystem::path& path);
