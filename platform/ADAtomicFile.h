#pragma once
// Replacing a file so that a crash at any moment leaves either the old file or the new one: the
// bytes go to a temporary file in the same folder, which is flushed to disk and then renamed over
// the target.
#include <filesystem>
#include <functional>
#include <string>

namespace ADAtomicFile {

enum class Access { KeepOrDefault, OwnerOnly };

// Writes bytes as the file at path (whose folder must exist). KeepOrDefault keeps the permissions of a
// file it replaces and gives a new file 0644; OwnerOnly makes the file 0600 either way (users, hashes).
bool Replace(const std::filesystem::path& path, const std::string& bytes,
             Access access = Access::KeepOrDefault);

// Makes a private copy of path beside it, lets change edit that copy in place and, when it reports
// success, flushes the copy and renames it over path. The copy is removed on failure.
bool ReplaceByEditing(const std::filesystem::path& path,
                      const std::function<bool(const std::filesystem::path& copy)>& change);

} // namespace ADAtomicFile
