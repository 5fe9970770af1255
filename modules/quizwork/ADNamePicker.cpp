/*
 * Builds the log-in name list from the user list and places it, with an optional heading, in the
 * draw engine. The picker keeps only pointers to the list and heading the engine made. Forget and
 * each new Show null these pointers without deleting anything, and the other calls do nothing
 * while no list is shown.
 */
#include "ADNamePicker.h"

#include "ADBaseDrawEngine.h"
#include "ADBaseUsers.h"
#include "ADTextColours.h"

#include <algorithm>
#include <vector>

namespace {
constexpr int32_t kNameSize = 18;
constexpr int32_t kNameWidth = 180;
constexpr int32_t kHeadingSize = 16;
constexpr int32_t kHeadingGap = 24;
} // namespace

std::string ADNamePicker::NamesOf(ADBaseUsers& users) {
    std::string lines;
    std::vector<std::string> shown;
    // The limit counts names kept, not records read, so repeats and empty names do not use up the
    // kMaxNames places.
    for (int32_t i = 0; i < users.Count() && static_cast<int32_t>(shown.size()) < kMaxNames; ++i) {
        ADBaseUser* user = users.At(i);
        // A missing user record gives an empty name, which is skipped.
        const std::string name = user != nullptr ? user->Name() : std::string();
        // In multi-user mode every log-in adds a record, so a name may stand in the list more than once.
        if (name.empty() || std::find(shown.begin(), shown.end(), name) != shown.end()) {
            continue;
        }
        // Names are joined by CR LF, with none after the last; the list takes its lines from this
        // text.
        lines += (lines.empty() ? "" : "\r\n") + name;
        shown.push_back(name);
    }
    return lines;
}

bool ADNamePicker::Show(ADBaseDrawEngine* engine, ADBaseFileSystem* files, ADBaseUsers& users,
                        const std::string& heading, int32_t x, int32_t y) {
    // Cleared first, so a Show that returns false leaves Shown() false.
    list = nullptr;
    title = nullptr;
    const std::string names = NamesOf(users);
    if (engine == nullptr || names.empty()) {
        return false;
    }
    list = engine->MakeList();
    if (list == nullptr) {
        return false;
    }
    list->SetUpList(x, y, kNameWidth, kNameSize, kLoginNameColour, kLoginNameChosenColour, names);
    engine->Add(list);
    // When the engine makes no heading, no title is kept; the list is shown anyway and Show still
    // returns true.
    if (!heading.empty() && (title = engine->MakeText()) != nullptr) {
        title->SetTextStyled(x, y - kHeadingGap, files, heading, kHeadingSize, kLoginNameColour);
        engine->Add(title);
    }
    return true;
}

void ADNamePicker::Forget() {
    list = nullptr;
    title = nullptr;
}

void ADNamePicker::SelectUp() {
    if (list != nullptr) {
        list->SelectUp();
    }
}

void ADNamePicker::SelectDown() {
    if (list != nullptr) {
        list->SelectDown();
    }
}

void ADNamePicker::Hover(int32_t x, int32_t y) {
    if (list != nullptr) {
        list->Hover(x, y);
    }
}

std::string ADNamePicker::NameAt(int32_t x, int32_t y) {
    // The selection is read only when the point hits the list; anywhere else the result is empty.
    return list != nullptr && list->HitTest(x, y) ? SelectedName() : std::string();
}

std::string ADNamePicker::SelectedName() const {
    return list != nullptr ? list->LineText(list->Selected()) : std::string();
}
