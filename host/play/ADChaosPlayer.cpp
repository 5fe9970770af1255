#include "ADChaosPlayer.h"

#include <algorithm>
#include <string_view>

namespace {
// Keys that leave or confirm screens: pressed more the longer a screen gives nothing new. Escape and
// Return leave most screens, so they come up more often.
const char* const kLeaveKeys[] = {"Return", "Escape", "Return", "Escape", "Return", "Escape",
                                  "Down",   "Up",     "Left",   "Right",  "space",  "F1"};
// Typed answers: numbers with and without a decimal comma, and some words.
const char* const kTyped[] = {"12",  "0",   "7,5", "-3", "100", "3.25",    "1/2",
                              "abc", "999", "42",  "5",  "x",   "1000000", "0,001"};
// The name the log-in screen of the shipped data asks for: a random player would hardly ever type it.
constexpr const char* kLogInName = "Demouser";
constexpr int32_t kLogInPercent = 25;
// Typed text is sent with Return this often.
constexpr int32_t kReturnAfterTypePercent = 60;

constexpr double kStartWeight = 1.0;
// Long waits cost the most game time: they start at a lower weight and grow with restlessness.
constexpr double kLongWaitStartWeight = 0.4;
constexpr double kFoundFactor = 2.0;
constexpr double kIdleFactor = 0.97;
constexpr double kMinWeight = 0.2;
constexpr double kMaxWeight = 20.0;
// After this many inputs without anything new, leaving keys count double, then more, up to
// kMostRestless times.
constexpr int32_t kIdleSteps = 3;
constexpr double kMostRestless = 6.0;
// Short waits let a screen react; long ones outlast the timed screens (up to 4 s in the shipped data).
constexpr int32_t kShortWaitMaxMs = 250;
constexpr int32_t kLongWaitMaxMs = 4500;
constexpr int32_t kNewCellPercent = 70;
// The coverage line of a screen switch starts with this.
constexpr std::string_view kSwitchPrefix = "switch ";
} // namespace

ADChaosPlayer::ADChaosPlayer(uint32_t seed, std::vector<std::string> keyNames)
    : chance(seed), keys(std::move(keyNames)) {}

void ADChaosPlayer::SetFrameSize(int32_t frameWidth, int32_t frameHeight) {
    if (frameWidth > 0 && frameHeight > 0) {
        width = frameWidth;
        height = frameHeight;
    }
}

int32_t ADChaosPlayer::Below(int32_t bound) {
    return bound <= 1 ? 0 : std::uniform_int_distribution<int32_t>(0, bound - 1)(chance);
}

std::vector<std::string> ADChaosPlayer::Observe(const std::string& line) {
    std::vector<std::string> news;
    std::string item = line;
    // "switch LEFT ENTERED NAME": the name may hold spaces.
    if (line.rfind(kSwitchPrefix, 0) == 0) {
        const size_t second = line.find(' ', kSwitchPrefix.size());
        const size_t third = second == std::string::npos ? std::string::npos : line.find(' ', second + 1);
        if (third != std::string::npos) {
            screen = line.substr(third + 1);
            screenType = line.substr(second + 1, third - second - 1);
            item = line.substr(0, third);
            if (screensEntered.insert(screen).second) {
                news.push_back("screen " + screen);
            }
        }
    }
    if (seen.insert(item).second) {
        news.push_back(item);
    }
    foundSinceInput = foundSinceInput || !news.empty();
    return news;
}

std::vector<double>& ADChaosPlayer::WeightsOf(const std::string& name) {
    auto [entry, added] = weights.try_emplace(name, KIND_COUNT, kStartWeight);
    if (added) {
        entry->second[WAIT_LONG] = kLongWaitStartWeight;
    }
    return entry->second;
}

void ADChaosPlayer::Reward(bool found) {
    std::vector<double>& w = WeightsOf(screenType);
    double& weight = w[static_cast<size_t>(lastKind)];
    weight = std::clamp(found ? weight * kFoundFactor : weight * kIdleFactor, kMinWeight, kMaxWeight);
    idleInputs = found ? 0 : idleInputs + 1;
}

ADChaosPlayer::Kind ADChaosPlayer::ChooseKind() {
    std::vector<double> w = WeightsOf(screenType);
    // A screen that gives nothing new is left sooner: its leaving keys weigh more. (Long waits cost the
    // most game time; they rise only where they found something, on timed screens.)
    const double restless = std::min(kMostRestless, 1.0 + static_cast<double>(idleInputs / kIdleSteps));
    w[KEY_LEAVE] *= restless;
    std::discrete_distribution<int> pick(w.begin(), w.end());
    return static_cast<Kind>(pick(chance));
}

std::string ADChaosPlayer::NextInput() {
    if (!pending.empty()) {
        std::string line = pending;
        pending.clear();
        return line;
    }
    Reward(foundSinceInput);
    foundSinceInput = false;
    lastKind = ChooseKind();
    switch (lastKind) {
    case KEY_LEAVE:
    case KEY_ANY:
        return KeyLine(lastKind);
    case TYPE:
        return TypeLine();
    case CLICK:
    case DRAG:
        return PointerLine(lastKind);
    case WAIT_SHORT:
    case WAIT_LONG:
    case KIND_COUNT:
        break;
    }
    return WaitLine(lastKind);
}

std::string ADChaosPlayer::KeyLine(Kind kind) {
    if (kind == KEY_LEAVE || keys.empty()) {
        return std::string("key ") + kLeaveKeys[Below(static_cast<int32_t>(std::size(kLeaveKeys)))];
    }
    return "key " + keys[static_cast<size_t>(Below(static_cast<int32_t>(keys.size())))];
}

std::string ADChaosPlayer::TypeLine() {
    if (Below(100) < kReturnAfterTypePercent) {
        pending = "key Return";
    }
    if (Below(100) < kLogInPercent) {
        return std::string("type ") + kLogInName;
    }
    return std::string("type ") + kTyped[Below(static_cast<int32_t>(std::size(kTyped)))];
}

std::string ADChaosPlayer::PointerLine(Kind kind) {
    const int32_t columns = (width + kCellPx - 1) / kCellPx;
    const int32_t rows = (height + kCellPx - 1) / kCellPx;
    std::set<int32_t>& clicked = clickedCells[screen];
    int32_t cell = Below(columns * rows);
    if (static_cast<int32_t>(clicked.size()) < columns * rows && Below(100) < kNewCellPercent) {
        // The first cell not clicked yet from a random start.
        while (clicked.count(cell) != 0) {
            cell = (cell + 1) % (columns * rows);
        }
    }
    clicked.insert(cell);
    const int32_t x = std::min(width - 1, (cell % columns) * kCellPx + Below(kCellPx));
    const int32_t y = std::min(height - 1, (cell / columns) * kCellPx + Below(kCellPx));
    if (kind == CLICK) {
        return "click " + std::to_string(x) + " " + std::to_string(y);
    }
    return "drag " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(Below(width)) + " " +
           std::to_string(Below(height));
}

std::string ADChaosPlayer::WaitLine(Kind kind) {
    const int32_t most = kind == WAIT_LONG ? kLongWaitMaxMs : kShortWaitMaxMs;
    return "wait " + std::to_string(1 + Below(most));
}
