/*
 * Turns each line of the id file into an ADLookupItem with its line number, and skips lines that
 * have no usable id.
 */
#include "ADIdFile.h"

#include "FieldOf.h"
#include "ParseInt.h"
#include "TextLines.h"

std::vector<ADLookupItem> ADParseIdFile(const std::string& bytes) {
    std::vector<ADLookupItem> items;
    int32_t lineNumber = 0;
    for (const std::string& line : SplitLines(bytes)) {
        ++lineNumber;
        ADLookupItem item;
        item.id = ParseInt(FieldOf(line, 0, ','), -1);
        if (item.id == -1) {
            continue;
        }
        item.fileName = FieldOf(line, 1, ',');
        item.secondFileName = FieldOf(line, 2, ',');
        // Missing or unreadable numeric fields fall back to 0.
        item.extraNumber = ParseInt(FieldOf(line, 3, ','), 0);
        item.mirrorFlag = ParseInt(FieldOf(line, 4, ','), 0);
        item.line = lineNumber;
        items.push_back(std::move(item));
    }
    return items;
}
