/*
 * Splits a line at one separator, either one field at a time or all at once. FieldOf skips index
 * separators from the front, while FieldsOf cuts at each separator in one pass. Both cut every
 * field to kFieldMaxLength.
 */
#include "FieldOf.h"

std::string FieldOf(const std::string& text, int index, char separator) {
    if (index < 0) {
        return {};
    }
    std::size_t start = 0;
    // Each pass moves start past one separator. For "a,b" and index 2, the second search fails, so
    // the field is empty.
    for (int i = 0; i < index; ++i) {
        const std::size_t next = text.find(separator, start);
        if (next == std::string::npos) {
            return {};
        }
        start = next + 1;
    }
    std::size_t end = text.find(separator, start);
    if (end == std::string::npos) {
        end = text.size();
    }
    const std::size_t length = end - start;
    return text.substr(start, length < kFieldMaxLength ? length : kFieldMaxLength);
}

std::vector<std::string> FieldsOf(const std::string& text, char separator) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find(separator, start);
        // A trailing separator still yields a final empty field: "10,20,35," gives four fields.
        const bool last = end == std::string::npos;
        if (last) {
            end = text.size();
        }
        const std::size_t length = end - start;
        fields.push_back(text.substr(start, length < kFieldMaxLength ? length : kFieldMaxLength));
        if (last) {
            return fields;
        }
        start = end + 1;
    }
}
