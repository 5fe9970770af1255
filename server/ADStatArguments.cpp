/*
 * Parses the words after the program name into ADStatArguments. The command word picks a row of
 * kCommands, and that row decides which options, flags and operand are allowed. The remaining
 * words are checked one by one: each flag or option may be given only once, and each option needs
 * a value that does not look like an option. At most one bare word is taken as the operand.
 * Afterwards come the checks for a missing operand, a required extra option, the --keep-days
 * format and --db. The first failure stops parsing, and its reason goes into error.
 */
#include "ADStatArguments.h"

#include <iterator>

namespace {
// One row of kCommands: everything Parse needs to know about what a command accepts.
struct Command {
    const char* name;
    const char* operand; // what the operand is called; nullptr: none
    bool serves;         // takes --listen, --cert, --key, --several-pcs, --keep-days
    bool creates;        // takes --create
    const char* extra;   // one more option it takes (--class, --to); nullptr: none
    bool extraNeeded;    // and whether it must be given
};

// Parse looks up words[0] here by exact name.
const Command kCommands[] = {
    {"serve", nullptr, true, false, nullptr, false},
    {"add-pupil", "NAME", false, true, "--class", false},
    {"remove-pupil", "NAME", false, false, nullptr, false},
    {"set-password", "NAME", false, false, nullptr, false},
    {"set-class", "NAME", false, false, "--class", true},
    {"move-class", "CLASS", false, false, "--to", true},
    {"export-pupil", "NAME", false, false, nullptr, false},
    {"add-teacher", "NAME", false, true, nullptr, false},
    {"remove-teacher", "NAME", false, false, nullptr, false},
    {"list", nullptr, false, false, nullptr, false},
    {"export", "FILE.csv", false, false, nullptr, false},
};

// True only when option is the single extra option of this command; a command with extra ==
// nullptr has none.
bool Extra(const Command* command, const char* option) {
    return command->extra != nullptr && std::string(command->extra) == option;
}
} // namespace

bool ADStatArguments::Parse(const std::vector<std::string>& words, std::string& error) {
    if (words.empty()) {
        error = "no command given";
        return false;
    }
    command = words[0];
    const Command* chosen = nullptr;
    for (const Command& known : kCommands) {
        // The loop does not stop at a match, so the last row of that name is chosen; the names are
        // distinct, so at most one matches.
        chosen = command == known.name ? &known : chosen;
    }
    if (chosen == nullptr) {
        error = "unknown command " + command;
        return false;
    }
    // allowed is worked out from the chosen command. An option the command does not take is
    // therefore never matched and falls through to "unknown option". --db is allowed for every
    // command.
    struct Option {
        const char* name;
        std::string* value;
        bool allowed;
    } options[] = {{"--db", &db, true},
                   {"--listen", &listen, chosen->serves},
                   {"--cert", &cert, chosen->serves},
                   {"--key", &key, chosen->serves},
                   {"--keep-days", &keepDays, chosen->serves},
                   {"--class", &className, Extra(chosen, "--class")},
                   {"--to", &to, Extra(chosen, "--to")}};
    // seen[i] belongs to options[i]. It catches repeated options and is checked again for a
    // required extra option after the loop.
    bool seen[std::size(options)] = {};
    bool operandSeen = false;
    // Options without a value.
    const struct {
        const char* name;
        bool* value;
        bool allowed;
    } flags[] = {{"--create", &create, chosen->creates}, {"--several-pcs", &severalPcs, chosen->serves}};
    // Each word is tried as a flag, then as an option with a value, then as the operand.
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        bool flagged = false;
        for (const auto& flag : flags) {
            if (word == flag.name && flag.allowed) {
                if (*flag.value) {
                    error = word + " is given twice";
                    return false;
                }
                *flag.value = flagged = true;
            }
        }
        if (flagged) {
            continue;
        }
        const Option* option = nullptr;
        for (const Option& known : options) {
            option = word == known.name && known.allowed ? &known : option;
        }
        if (option != nullptr) {
            const size_t index = static_cast<size_t>(option - options);
            if (seen[index]) {
                error = word + " is given twice";
                return false;
            }
            // The value must exist, be non-empty and not start with '-'. For example, "--db
            // --create" fails here instead of taking "--create" as the file name, and no value can
            // begin with '-'.
            if (i + 1 >= words.size() || words[i + 1].empty() || words[i + 1][0] == '-') {
                error = word + " needs a value (not an option)";
                return false;
            }
            seen[index] = true;
            *option->value = words[++i];
        } else if (!word.empty() && word[0] == '-') {
            error = "unknown option " + word + " for " + command;
            return false;
        } else if (chosen->operand == nullptr || operandSeen) {
            error = "unexpected " + word;
            return false;
        } else {
            operand = word;
            operandSeen = true;
        }
    }
    if (chosen->operand != nullptr && !operandSeen) {
        error = command + " needs " + chosen->operand;
        return false;
    }
    // Only set-class (--class) and move-class (--to) have extraNeeded, so only their extra option
    // can be reported as missing.
    for (size_t i = 0; i < std::size(options); ++i) {
        if (chosen->extraNeeded && Extra(chosen, options[i].name) && !seen[i]) {
            error = command + " needs " + options[i].name;
            return false;
        }
    }
    // Empty means not given. Otherwise the value must be 1 to 5 digits: "30" and "00030" pass,
    // while "100000" and "-1" fail.
    if (!keepDays.empty() &&
        (keepDays.find_first_not_of("0123456789") != std::string::npos || keepDays.size() > 5)) {
        error = "--keep-days wants a whole number of days (at most 99999)";
        return false;
    }
    // Checked last, so any other error is reported before a missing --db.
    if (db.empty()) {
        error = "--db DB is needed";
        return false;
    }
    return true;
}
