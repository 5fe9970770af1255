/*
 * Gives the checks data files cached by case-insensitive name, existence tests that report a
 * missing file, and helpers to trim, quote and split '|' lists.
 */
#include "ADCheckContext.h"

#include "ADBaseFileSystem.h"
#include "Encoding.h"
#include "FieldOf.h"

const ADDataFile& ADCheckContext::File(const std::string& name) {
    // The lowered key makes "A.TXT" and "a.txt" share one cached file, which is built from the
    // name as first asked.
    std::unique_ptr<ADDataFile>& file = read[Cp1252ToLower(name)];
    if (!file) {
        file = std::make_unique<ADDataFile>(files, name);
    }
    return *file;
}

bool ADCheckContext::Exists(const std::string& name) {
    return files != nullptr && files->FileExists(name);
}

bool ADCheckContext::RequireFile(const ADDataPlace& place, const std::string& what, const std::string& name) {
    // An empty name is an absent optional key, so it passes unreported.
    if (name.empty() || Exists(name)) {
        return true;
    }
    Error(place, what + ' ' + ADQuote(name) + " is not in the game data");
    return false;
}

std::string ADTrim(const std::string& text) {
    const std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) {
        return {};
    }
    return text.substr(begin, text.find_last_not_of(" \t") + 1 - begin);
}

std::string ADQuote(const std::string& text) {
    constexpr std::size_t kLongest = 60;
    if (text.size() > kLongest) {
        return '"' + text.substr(0, kLongest) + "...\"";
    }
    return '"' + text + '"';
}

std::vector<std::string> ADListFields(const std::string& value, std::size_t max) {
    std::vector<std::string> fields;
    // An empty field ends the list, so no field after it is returned.
    for (int index = 0; fields.size() < max; ++index) {
        std::string field = FieldOf(value, index, '|');
        if (field.empty()) {
            break;
        }
        fields.push_back(std::move(field));
    }
    return fields;
}

int32_t ADFieldCount(const std::string& value) {
    if (value.empty()) {
        return 0;
    }
    int32_t count = 1;
    // Counts separators plus one, so "a|b|" counts 3, the empty last field included.
    for (const char c : value) {
        count += c == '|' ? 1 : 0;
    }
    return count;
}
