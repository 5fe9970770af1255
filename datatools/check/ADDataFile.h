#pragma once
// One text file of the game data, read whole through the file system as the game reads it: its
// lines (split at CR, LF or CR LF) and, for files in INI form, the in-memory INI table with the
// line number of every key.
#include <cstdint>
#include <string>
#include <vector>

#include "ADIniTable.h"

class ADBaseFileSystem;

class ADDataFile {
public:
    // Reads the file; Exists() is false when the file system has no such file.
    ADDataFile(ADBaseFileSystem* files, const std::string& name);

    const std::string& Name() const { return name; }
    bool Exists() const { return exists; }
    const std::vector<std::string>& Lines() const { return lines; }
    const std::string& Bytes() const { return bytes; }
    const ADIniTable& Ini() const { return ini; }
    // The line (from 1), empty outside the file.
    std::string Line(int32_t number) const;
    // The line number of the section's first "[name]" line, 0 when missing.
    int32_t SectionLine(const std::string& section) const;

private:
    std::string name;
    bool exists = false;
    std::string bytes;
    std::vector<std::string> lines;
    ADIniTable ini;
};
