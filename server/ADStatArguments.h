#pragma once
// The command line of vollo-statserver, parsed strictly: a known command, each option once with a
// value that is not itself an option, only the options the command takes, and the operand it needs.
#include <string>
#include <vector>

struct ADStatArguments {
    // serve, add-pupil, remove-pupil, set-password, set-class, move-class, export-pupil, add-teacher,
    // remove-teacher, list, export
    std::string command;
    std::string operand; // the name or the export file
    std::string db;
    std::string listen;
    std::string cert;
    std::string key;
    std::string className;   // add-pupil, set-class: --class
    std::string to;          // move-class: --to, the class of the new year
    std::string keepDays;    // serve: --keep-days, days answers are kept (whole number, 0: always)
    bool create = false;     // add-pupil / add-teacher may make a new database
    bool severalPcs = false; // serve: a pupil's log-in does not end the pupil's older sessions

    // words: the arguments after the program name. False with the reason in error.
    bool Parse(const std::vector<std::string>& words, std::string& error);
};
