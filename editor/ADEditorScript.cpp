/*
 * Runs an editing script against a level document in two passes. Apply first runs every line as a
 * trial in which saves only check that the level could be saved, then reopens the level from the
 * data to drop the trial's edits, and then runs the same lines for real. Run skips blank and '#'
 * lines and prefixes a failing line's reason with its line number. RunLine splits a line with
 * Split, looks up its word in a table, checks the shape of its arguments, parses the trailing
 * numbers with Numbers and calls the document method. A save line anywhere sets a flag, so the
 * script is not saved again at its end.
 */
#include "ADEditorScript.h"

#include <functional>
#include <map>
#include <sstream>

#include "ADLevelDocument.h"
#include "ParseInt.h"
#include "TextLines.h"
#include "Trim.h"

namespace {

// A command line split into its word and what follows it.
struct Command {
    // The first blank-separated token; for "add-tile big rock 10 20" this is "add-tile".
    std::string word;
    // Everything after the word, trimmed: "big rock 10 20". set-name takes this whole text as the
    // name.
    std::string rest;
    // The rest split at blanks: {"big", "rock", "10", "20"}. Runs of blanks do not make empty
    // entries.
    std::vector<std::string> args;
};

Command Split(const std::string& line) {
    Command command;
    std::istringstream in(line);
    in >> command.word;
    // getline keeps the blank that separated the word, which is why the rest is trimmed next.
    std::getline(in, command.rest);
    command.rest = TrimBlanks(command.rest);
    std::istringstream words(command.rest);
    for (std::string word; words >> word;) {
        command.args.push_back(word);
    }
    return command;
}

// The integers the command's last arguments must be; false with the reason.
bool Numbers(const Command& command, size_t count, std::vector<int32_t>& values, std::string& error) {
    if (command.args.size() < count) {
        error = command.word + " needs " + std::to_string(count) + " numbers";
        return false;
    }
    // Cleared so that values holds exactly the numbers of this command.
    values.clear();
    for (size_t i = command.args.size() - count; i < command.args.size(); ++i) {
        int32_t value = 0;
        if (!TryParseInt(command.args[i], value)) {
            error = "\"" + command.args[i] + "\" is not a whole number";
            return false;
        }
        values.push_back(value);
    }
    return true;
}

// The name before the last two numbers of an add command.
std::string NameBeforeNumbers(const Command& command) {
    std::string name;
    // Writing the test as i + 2 < size (not i < size - 2) keeps the unsigned subtraction from
    // wrapping when there are fewer than two arguments. Words are joined with single blanks, so
    // "big   rock 1 2" gives "big rock".
    for (size_t i = 0; i + 2 < command.args.size(); ++i) {
        name += (name.empty() ? "" : " ") + command.args[i];
    }
    return name;
}

} // namespace

ADEditorScript::ADEditorScript(const std::string& text) : lines(SplitLines(text)) {}

bool ADEditorScript::Apply(ADLevelDocument& document, std::string& error) const {
    // Captured before the trial so that exactly this level is reopened afterwards.
    const std::string level = document.LevelFile();
    if (!Run(document, true, error)) {
        return false;
    }
    // The trial changed the level held in the editor only: start again from the data.
    if (!document.OpenLevel(level)) {
        error = document.LastError();
        return false;
    }
    // The real run starts from the freshly opened level, so it sees the same starting state as the
    // trial.
    return Run(document, false, error);
}

bool ADEditorScript::Run(ADLevelDocument& document, bool dryRun, std::string& error) const {
    // Set by any save line, including in a dry run, so a script that saves in its middle is not
    // saved again at its end.
    bool saved = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string line = TrimBlanks(lines[i]);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::string reason;
        if (!RunLine(document, line, dryRun, saved, reason)) {
            // i + 1 makes the number one-based. Blank and comment lines are counted too, so the
            // number matches the line in the script text.
            error = "line " + std::to_string(i + 1) + ": " + reason;
            return false;
        }
    }
    // The implicit save at the end follows the same rule as a save line: only a check in the dry
    // run, and a real write otherwise.
    if (!saved && !(dryRun ? document.CanSave() : document.Save())) {
        error = "at the end: " + document.LastError();
        return false;
    }
    return true;
}

bool ADEditorScript::RunLine(ADLevelDocument& document, const std::string& line, bool dryRun, bool& saved,
                             std::string& error) const {
    const Command command = Split(line);
    // The lambdas below capture n by reference. Numbers fills it before entry.run is called, so
    // n[0] and n[1] are always present when a command reads them.
    std::vector<int32_t> n;
    using Action = std::function<bool()>;
    // Each command: how many numbers it takes at its end, whether it takes more words before them,
    // and what it does.
    struct Entry {
        size_t numbers;
        bool words;
        Action run;
    };
    // The table is rebuilt for each line, because its lambdas capture this line's command, n,
    // dryRun and saved by reference.
    const std::map<std::string, Entry> table = {
        {"mode", {1, false, [&] { return document.SetMode(n[0]); }}},
        {"select", {2, false, [&] { return document.SelectAt(n[0], n[1]); }}},
        {"move", {2, false, [&] { return document.Nudge(n[0], n[1]); }}},
        {"add-tile", {2, true, [&] { return document.AddTile(NameBeforeNumbers(command), n[0], n[1]); }}},
        {"add-character",
         {2, true, [&] { return document.AddCharacter(NameBeforeNumbers(command), n[0], n[1]); }}},
        {"add-point", {2, false, [&] { return document.AddGroundPoint(n[0], n[1]); }}},
        {"set-name", {0, true, [&] { return document.SetName(command.rest); }}},
        {"delete", {0, false, [&] { return document.Delete(); }}},
        {"copy", {0, false, [&] { return document.Copy(); }}},
        {"cut", {0, false, [&] { return document.Cut(); }}},
        {"paste", {0, false, [&] { return document.Paste(); }}},
        {"duplicate", {0, false, [&] { return document.Duplicate(); }}},
        {"to-front", {0, false, [&] { return document.ToFront(); }}},
        {"back-one", {0, false, [&] { return document.BackOne(); }}},
        {"undo", {0, false, [&] { return document.Undo(); }}},
        {"redo", {0, false, [&] { return document.Redo(); }}},
        {"save",
         {0, false,
          [&] {
              // Set before the outcome is known. A failed save still ends the run with an error,
              // so the flag is never relied on after a failure.
              saved = true;
              return dryRun ? document.CanSave() : document.Save();
          }}},
    };
    const auto it = table.find(command.word);
    if (it == table.end()) {
        error = "unknown command \"" + command.word + "\"";
        return false;
    }
    const Entry& entry = it->second;
    const size_t wanted = entry.numbers;
    // Commands with words and numbers need more arguments than numbers, so at least one name word
    // is present. Commands with words and no numbers need a non-empty rest. All other commands
    // need exactly their count. For example, "add-tile 10 20" has 2 <= 2 arguments and gives
    // "add-tile needs a name and 2 numbers", and "delete x" gives "delete takes nothing after it".
    if (entry.words ? (wanted > 0 ? command.args.size() <= wanted : command.rest.empty())
                    : command.args.size() != wanted) {
        error =
            command.word + (entry.words ? " needs a name" : "") +
            (wanted > 0 ? std::string(entry.words ? " and " : " needs ") + std::to_string(wanted) + " numbers"
                        : (entry.words ? "" : " takes nothing after it"));
        return false;
    }
    if (!Numbers(command, wanted, n, error)) {
        return false;
    }
    if (!entry.run()) {
        // The document records why it refused in LastError, and that text becomes the line's
        // reason.
        error = document.LastError();
        return false;
    }
    return true;
}
