/*
 * Checks a language's image id file and the shared animation file, filling the id map and the
 * animation id set that the language's later checks read. CheckAnimationFile tests each frame's
 * image id against that map, so its results depend on CheckIdFile having filled it first. Both
 * return false only when their file is missing, and leave reporting that to the caller.
 */
#include "ADIdFilesCheck.h"

#include <string>
#include <vector>

#include "ADAnimationFile.h"
#include "ADIdFile.h"
#include "FieldOf.h"
#include "ParseInt.h"
#include "Trim.h"

bool ADIdFilesCheck::CheckIdFile(ADCheckContext& context, const std::string& name,
                                 std::map<int32_t, int32_t>& ids) {
    const ADDataFile& file = context.File(name);
    if (!file.Exists()) {
        return false;
    }
    for (const ADLookupItem& item : ADParseIdFile(file.Bytes())) {
        const ADDataPlace place{name, item.line};
        // emplace keeps the first line of an id, so a repeat is warned about at its own line,
        // names the first line, and its pictures are not checked.
        const auto [first, added] = ids.emplace(item.id, item.line);
        if (!added) {
            context.Warning(place, "image id " + std::to_string(item.id) + " repeats line " +
                                       std::to_string(first->second) + ": the game takes the first");
            continue;
        }
        if (item.fileName.empty()) {
            context.Error(place, "image id " + std::to_string(item.id) + " names no picture file");
        }
        // An empty second picture passes, since RequireFile accepts empty names; an empty first
        // picture is reported just above instead.
        context.RequireFile(place, "picture", item.fileName);
        context.RequireFile(place, "second picture", item.secondFileName);
    }
    return true;
}

bool ADIdFilesCheck::CheckAnimationFile(ADCheckContext& context, const std::string& name,
                                        const std::string& idFileName, const std::map<int32_t, int32_t>& ids,
                                        std::set<int32_t>& animationIds) {
    const ADDataFile& file = context.File(name);
    if (!file.Exists()) {
        return false;
    }
    std::vector<int32_t> unclosed;
    const std::vector<ADAnimationEntry> entries = ADParseAnimationFile(file.Bytes(), &unclosed);
    for (const int32_t line : unclosed) {
        context.Error({name, line}, "the animation has no closing \"}\": the game drops it");
    }
    std::map<int32_t, int32_t> firstLine;
    for (const ADAnimationEntry& entry : entries) {
        // Every id goes into the set, repeats included, before the repeat test.
        animationIds.insert(entry.id);
        const auto [first, added] = firstLine.emplace(entry.id, entry.line);
        if (!added) {
            context.Warning({name, entry.line}, "animation id " + std::to_string(entry.id) +
                                                    " repeats line " + std::to_string(first->second) +
                                                    ": the game takes the first");
            continue;
        }
        if (entry.frames.empty()) {
            context.Error({name, entry.line}, "animation " + std::to_string(entry.id) + " has no frames");
        }
        // Both sizes bound the loop, so a frame without a recorded line is skipped.
        for (std::size_t i = 0; i < entry.frames.size() && i < entry.frameLines.size(); ++i) {
            const ADDataPlace place{name, entry.frameLines[i]};
            // The raw line is split at commas and each of the six fields must parse as a whole
            // number; "12,0,0,5,5,x" is reported at field 6, and the scan of that line stops at
            // the first bad field.
            const std::string text = TrimBlanks(file.Line(place.line));
            int32_t value = 0;
            for (int field = 0; field < 6; ++field) {
                if (!TryParseInt(FieldOf(text, field, ','), value)) {
                    context.Error(
                        place, "a frame is six whole numbers (image id, x offset, y offset, point x, "
                               "point y, duration): field " +
                                   std::to_string(field + 1) + " is " + ADQuote(FieldOf(text, field, ',')));
                    break;
                }
            }
            const int32_t image = entry.frames[i][0];
            // -1 is let through without a lookup; any other image id must be in this language's id
            // file.
            if (image != -1 && ids.count(image) == 0) {
                context.Error(place, "image id " + std::to_string(image) + " is not in " + idFileName);
            }
        }
    }
    return true;
}
