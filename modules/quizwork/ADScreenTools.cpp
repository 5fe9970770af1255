/*
 * Tracks which of the eleven tool kinds a screen has switched on, as a fixed array of switches
 * indexed by each kind's position in kKinds, plus a cached count of switches that are on. Each
 * public call maps a kind to its slot with IndexOf. Calls that switch a tool on go through Set,
 * which also switches off the other drawing kinds. Every call that changes a switch ends with
 * Recount, so ToolsOn stays in step with the array. The two static helpers only read tool names
 * and lists and touch no state.
 */
#include "ADScreenTools.h"

#include "ADQuizText.h"
#include "ADToolCatalogue.h"
#include "ADTrace.h"
#include "Encoding.h"
#include "FieldOf.h"
#include "ParseInt.h"

#include <algorithm>

namespace {
// Kind numbers in switch order.
constexpr int32_t kKinds[11] = {TOOL_COMPASS, TOOL_RULER,    TOOL_PROTRACTOR, TOOL_ERASER,
                                TOOL_PEN,     TOOL_LINE_PEN, TOOL_CALCULATOR, TOOL_SPREADSHEET,
                                TOOL_TEXT,    TOOL_DIAGRAM,  TOOL_TABLE};

// The four kinds that exclude one another; Set consults this for both the tool being switched on
// and every other slot.
bool IsDrawingKind(int32_t kind) {
    return kind == TOOL_ERASER || kind == TOOL_PEN || kind == TOOL_LINE_PEN || kind == TOOL_TEXT;
}

} // namespace

int32_t ADScreenTools::ToolKindOf(const std::string& name) {
    // The name is trimmed and lower-cased before the catalogue lookup, so " Linjal " finds the
    // same entry as "linjal".
    const ADToolEntry* tool = ADToolNamed(Cp1252ToLower(ADTrim(name)));
    return tool != nullptr ? tool->kind : TOOL_NONE;
}

std::vector<std::string> ADScreenTools::ToolNames(const std::string& list) {
    std::vector<std::string> names;
    // The loop ends at the first empty field, so "a||b" gives only {"a"} and an empty list gives
    // an empty vector.
    for (int i = 0;; ++i) {
        std::string field = FieldOf(list, i, '|');
        if (field.empty()) {
            return names;
        }
        names.push_back(std::move(field));
    }
}

// A linear search over the eleven kinds; -1 for an unknown kind, which Set ignores and the other
// callers check.
int ADScreenTools::IndexOf(int32_t kind) {
    for (int i = 0; i < 11; ++i) {
        if (kKinds[i] == kind) {
            return i;
        }
    }
    return -1;
}

void ADScreenTools::Set(int index, bool on) {
    // A negative index is ignored, so callers can pass IndexOf's result straight through for an
    // unknown kind.
    if (index < 0) {
        return;
    }
    // The trace fires only when a switch goes from off to on, not when an on switch is set again.
    if (on && !switches[static_cast<size_t>(index)] && ADTraceOn(ADTraceChannel::Coverage)) {
        ADTrace("state tool " + std::to_string(kKinds[index]), ADTraceChannel::Coverage);
    }
    switches[static_cast<size_t>(index)] = on;
    // Keeps the drawing kinds exclusive. For example, switching the pen on while the eraser is on
    // switches the eraser off.
    if (on && IsDrawingKind(kKinds[index])) {
        for (int i = 0; i < 11; ++i) {
            if (i != index && IsDrawingKind(kKinds[i])) {
                switches[static_cast<size_t>(i)] = false;
            }
        }
    }
}

void ADScreenTools::Recount() {
    // The count is recomputed from the whole array, because Set may have switched off other slots
    // besides the one it was given.
    count = static_cast<int32_t>(std::count(switches.begin(), switches.end(), true));
}

void ADScreenTools::SwitchOnTools(const std::string& list) {
    // Every field is visited, so an empty field in the middle does not end the list as it does in
    // ToolNames. If two drawing kinds are listed, the later one stays on.
    const int fields = static_cast<int>(std::count(list.begin(), list.end(), '|')) + 1;
    for (int i = 0; i < fields; ++i) {
        int32_t kind = 0;
        if (TryParseInt(FieldOf(list, i, '|'), kind)) {
            Set(IndexOf(kind), true);
        }
    }
    Recount();
}

void ADScreenTools::ToggleTool(int32_t kind) {
    const int index = IndexOf(kind);
    if (index < 0) {
        return;
    }
    // Toggling a drawing kind on goes through Set, so it still switches the other drawing kinds
    // off.
    Set(index, !switches[static_cast<size_t>(index)]);
    Recount();
}

void ADScreenTools::SwitchOn(int32_t kind) {
    Set(IndexOf(kind), true);
    Recount();
}

void ADScreenTools::SwitchOff(int32_t kind) {
    const int index = IndexOf(kind);
    if (index >= 0) {
        // Written directly, because switching a tool off never needs the exclusion that Set
        // applies.
        switches[static_cast<size_t>(index)] = false;
    }
    Recount();
}

void ADScreenTools::KeepOnly(const std::vector<int32_t>& kinds) {
    // Marks the slots of the listed kinds and ignores unknown kinds. An empty list therefore
    // switches every tool off.
    std::array<bool, 11> named{};
    for (const int32_t kind : kinds) {
        if (const int index = IndexOf(kind); index >= 0) {
            named[static_cast<size_t>(index)] = true;
        }
    }
    for (size_t i = 0; i < switches.size(); ++i) {
        switches[i] = switches[i] && named[i];
    }
    Recount();
}

bool ADScreenTools::IsToolOn(int32_t kind) const {
    const int index = IndexOf(kind);
    // An unknown kind reads as off.
    return index >= 0 && switches[static_cast<size_t>(index)];
}
