#include "ADDataName.h"

#include "Encoding.h"

std::optional<ADDataName> ADDataName::Parse(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    // "\x", "/x" and "\\server\x" are absolute; a colon only appears in drive letters and streams.
    if (name.front() == '\\' || name.front() == '/' || name.find(':') != std::string_view::npos) {
        return std::nullopt;
    }
    ADDataName result;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("\\/", start);
        if (end == std::string_view::npos) {
            end = name.size();
        }
        std::string_view part = name.substr(start, end - start);
        if (part == "..") {
            return std::nullopt;
        }
        if (!part.empty() && part != ".") {
            result.parts.emplace_back(part);
        }
        start = end + 1;
    }
    // A trailing separator names a folder, never a file.
    if (result.parts.empty() || name.back() == '\\' || name.back() == '/') {
        return std::nullopt;
    }
    return result;
}

std::string ADDataName::Key() const {
    std::string key;
    for (const std::string& part : parts) {
        if (!key.empty()) {
            key += '\\';
        }
        key += Fold(part);
    }
    return key;
}

std::string ADDataName::Fold(std::string_view cp1252) {
    return Cp1252ToLower(std::string(cp1252));
}

std::optional<std::string> ADDataName::FoldStored(std::string_view utf8) {
    const std::string stored(utf8);
    const std::string cp1252 = Utf8ToCp1252(stored);
    // Only a name that survives the round trip can be asked for.
    if (Cp1252ToUtf8(cp1252) != stored) {
        return std::nullopt;
    }
    return Fold(cp1252);
}
