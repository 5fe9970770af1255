#pragma once
// Replaces a file as a whole: the new bytes go to a temporary file in the same folder, are synced to
// disk and renamed over the old file, so a crash leaves either the old or the new file, never a
// mixture. The file is readable by its owner only.
#include <string>

bool ADWriteFileAtomically(const std::string& path, const std::string& bytes);
