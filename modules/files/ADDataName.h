#pragma once
// A game-data file name, checked and split into its folder parts. Names arrive as Windows-1252
// bytes, relative to the data root, with backslashes (forward slashes are taken too). A name that
// could reach outside the root is refused: empty names, absolute paths, drive letters, ".." parts
// and NUL bytes. "." parts and doubled separators are dropped.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ADDataName {
public:
    // Nothing when the name is refused.
    static std::optional<ADDataName> Parse(std::string_view name);

    // The folder parts and the file name, as given (Windows-1252).
    const std::vector<std::string>& Parts() const { return parts; }
    // The parts folded to lower case and joined with backslashes: equal for names that differ only
    // in letter case.
    std::string Key() const;

    // Lower-case fold of one Windows-1252 text.
    static std::string Fold(std::string_view cp1252);
    // Fold of a name as stored on disk or in an archive (UTF-8). Nothing when it has characters that
    // Windows-1252 cannot hold: no caller could ask for such a name.
    static std::optional<std::string> FoldStored(std::string_view utf8);

private:
    std::vector<std::string> parts;
};
