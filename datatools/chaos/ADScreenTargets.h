#pragma once
// The screens file of a game data copy as the random player's data shuffler sees it: its screens with
// their types, and every place that names a target screen (Next, Esc, Prev, menu lines, click areas,
// picture menus). Targets can be rewritten in place; every other byte of the file stays as it was, so
// a rewritten file is as well formed as the one read.
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

class ADScreenTargets {
public:
    // One target: the line it is on and the field of the line's value that holds it.
    // Slot::field of a target that is the whole value.
    static constexpr int32_t kWholeValue = -1;
    struct Slot {
        size_t line = 0;
        int32_t field = 0; // kWholeValue: the whole value
    };
    struct Screen {
        std::string name;
        std::string type; // the "Type" word, "plain" for none
        std::vector<Slot> slots;
        bool timed = false; // leaves by itself after "Time"
    };
    using TypePair = std::pair<std::string, std::string>;

    // Reads the screens file's bytes (Windows-1252).
    explicit ADScreenTargets(const std::string& bytes);

    const std::vector<Screen>& Screens() const { return screens; }
    // The "Start" line of [Global]: the first screen.
    bool HasStart() const { return hasStart; }
    const Slot& StartSlot() const { return startSlot; }
    // The pairs (type of a screen left, type of a screen entered) the data can express: any screen
    // that can be left (it has a target or a time) may lead to any screen once its targets are
    // rewritten, so every type of a screen that can be left, with every type there is.
    std::set<TypePair> ExpressiblePairs() const;
    // The target in a slot.
    std::string Target(const Slot& slot) const;
    // True when a slot's target names a screen of the file or is a special target that leads to one or
    // ends the game ("ReturnToSender", "Quit Problem", "Continue", "Quit"): those are the targets a
    // shuffle may rewrite. Click targets that do something else ("Tool:", "Character:", "Easy") stay.
    bool Rewritable(const Slot& slot) const;
    void SetTarget(const Slot& slot, const std::string& target);
    // The file's bytes with the rewritten targets.
    std::string Bytes() const;

private:
    void ReadLine(size_t index);

    std::vector<std::string> lines; // without their line ends
    std::vector<std::string> ends;  // each line's end ("\r\n", "\n" or "")
    std::vector<Screen> screens;
    std::set<std::string> names;
    Slot startSlot{0, kWholeValue};
    bool hasStart = false;
    bool inGlobal = false;
};
