#include "BHLanguage.h"

#include "Encoding.h"
#include "FieldOf.h"
#include "TextLines.h"

BHLanguage::BHLanguage(const std::string& fileBytes) : lines(SplitLines(fileBytes)) {}

BHLanguage BHLanguage::FromSectionLines(const std::vector<std::string>& sectionLines) {
    BHLanguage table;
    table.lines.reserve(sectionLines.size() * 2);
    for (const std::string& line : sectionLines) {
        table.lines.push_back(FieldOf(line, 0, '|') + "=" + FieldOf(line, 1, '|'));
    }
    for (const std::string& line : sectionLines) {
        table.lines.push_back(line);
    }
    return table;
}

std::string BHLanguage::GetText(const std::string& name) {
    for (const std::string& line : lines) {
        const size_t equals = line.find('=');
        if (equals == std::string::npos || !Cp1252EqualNoCase(line.substr(0, equals), name)) {
            continue;
        }
        const std::string value = line.substr(equals + 1);
        if (value.empty()) {
            return name;
        }
        return Replace(value, "\\n", "\n");
    }
    return name;
}

std::string BHLanguage::Replace(const std::string& text, const std::string& oldText,
                                const std::string& newText) {
    if (oldText.empty()) {
        return text;
    }
    // Every occurrence, left to right. The search goes on behind each inserted text: searching from
    // the start again would find the old text for ever when the new text holds it.
    std::string result = text;
    size_t from = 0;
    for (;;) {
        const size_t at = result.find(oldText, from);
        if (at == std::string::npos) {
            return result;
        }
        result.replace(at, oldText.size(), newText);
        from = at + newText.size();
    }
}
