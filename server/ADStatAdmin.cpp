/*
 * Carries out one administration command of the statistics server from arguments that have already
 * been parsed. Run picks a handler by the command's name. Each handler checks names and passwords,
 * works through ADStatService or its Storage(), and prints a one-line result to standard output.
 * On success a handler returns 0; otherwise it returns Fail's 1 with the reason on standard error.
 * A teacher whose password is replaced, or who is removed, also has their open report sessions
 * ended.
 */
#include "ADStatAdmin.h"

#include <iostream>

#include "ADCsvExport.h"
#include "ADPasswordPrompt.h"
#include "ADPupilExport.h"

namespace {
// Message shown whenever ADStatService::ValidName refuses a name or class, with the option's name
// put in front for --class and --to.
constexpr const char* kNameRules =
    "a name has 1 to 64 characters in composed form (NFC), not only spaces, and no , ; | nor control or "
    "text-direction characters";

// Prefixes the program name and returns 1, so each handler can end with return Fail(...) and pass
// back the exit status.
int Fail(const std::string& message) {
    std::cerr << "vollo-statserver: " << message << '\n';
    return 1;
}
} // namespace

// Compares the command with each known name in turn. add-pupil and add-teacher share AddUser,
// which tells them apart again. Any other name ends with exit status 1.
int ADStatAdmin::Run(const ADStatArguments& args) {
    if (args.command == "add-pupil" || args.command == "add-teacher") {
        return AddUser(args);
    }
    if (args.command == "remove-pupil") {
        return RemovePupil(args.operand);
    }
    if (args.command == "set-password") {
        return SetPassword(args.operand);
    }
    if (args.command == "set-class") {
        return SetClass(args.operand, args.className);
    }
    if (args.command == "move-class") {
        return MoveClass(args.operand, args.to);
    }
    if (args.command == "export-pupil") {
        return ExportPupil(args.operand);
    }
    if (args.command == "remove-teacher") {
        return RemoveTeacher(args.operand);
    }
    if (args.command == "list") {
        return List();
    }
    if (args.command == "export") {
        return Export(args.operand);
    }
    return Fail("unknown command " + args.command);
}

int ADStatAdmin::AddUser(const ADStatArguments& args) {
    const std::string& name = args.operand;
    if (!ADStatService::ValidName(name)) {
        return Fail(kNameRules);
    }
    // known is true only for a teacher who already exists. It is looked up before the password is
    // stored, so the message and the ending of sessions below describe a replacement, not a new
    // teacher. It is always false for a pupil.
    const bool teacher = args.command == "add-teacher";
    const bool known = teacher && service.Storage().TeacherHash(name).has_value();
    // A missing password (nullopt) is refused, but an empty one is accepted here; only a teacher
    // is refused an empty password below.
    const std::optional<std::string> password = ADReadNewPassword(name);
    if (!password) {
        return Fail("no password given");
    }
    if (teacher && password->empty()) {
        return Fail("a teacher needs a password");
    }
    // The limit counts bytes, not characters.
    if (password->size() > ADStatService::kMaxPassword) {
        return Fail("a password has at most " + std::to_string(ADStatService::kMaxPassword) + " bytes");
    }
    // --class is checked before anything is stored, so a bad class adds no pupil.
    if (!teacher && !args.className.empty() && !ADStatService::ValidName(args.className)) {
        return Fail(std::string("--class: ") + kNameRules);
    }
    if (!(teacher ? service.AddTeacher(name, *password) : service.AddPupil(name, *password))) {
        return Fail(name + " is already a pupil");
    }
    // The class is set only once the pupil row exists.
    if (!teacher && !args.className.empty()) {
        service.Storage().SetPupilClass(name, args.className);
    }
    std::cout << (!teacher ? "pupil " : "teacher ") << name << (known ? " has a new password" : " added")
              << '\n';
    // Runs after the result is printed, so the old password's report sessions end once the new one
    // is in place.
    if (known) {
        EndTeacherSessions(name);
    }
    return 0;
}

// The storage call returns false when there is no such pupil; the printed line says the pupil's
// answers went with it.
int ADStatAdmin::RemovePupil(const std::string& name) {
    if (!service.Storage().RemovePupil(name)) {
        return Fail("no pupil " + name);
    }
    std::cout << "pupil " << name << " removed with all answers\n";
    return 0;
}

int ADStatAdmin::SetPassword(const std::string& name) {
    // Checks that the pupil exists before prompting, so a wrong name fails without asking for a
    // password.
    if (!service.Storage().Pupil(name)) {
        return Fail("no pupil " + name);
    }
    const std::optional<std::string> password = ADReadNewPassword(name);
    if (!password) {
        return Fail("no password given");
    }
    // A false result here is reported as a password that is too long.
    if (!service.SetPupilPassword(name, *password)) {
        return Fail("a password has at most " + std::to_string(ADStatService::kMaxPassword) + " bytes");
    }
    std::cout << "pupil " << name << " has a new password; an open game of the pupil is logged out\n";
    return 0;
}

// Only the class name is validated; an unknown pupil shows up as false from SetPupilClass.
int ADStatAdmin::SetClass(const std::string& name, const std::string& className) {
    if (!ADStatService::ValidName(className)) {
        return Fail(std::string("--class: ") + kNameRules);
    }
    if (!service.Storage().SetPupilClass(name, className)) {
        return Fail("no pupil " + name);
    }
    std::cout << "pupil " << name << " is in class " << className << '\n';
    return 0;
}

// from is not validated, so any class name can be emptied. A count of 0 means no pupil had that
// class; for example, 23 moved prints "23 pupils moved from class ... to class ...".
int ADStatAdmin::MoveClass(const std::string& from, const std::string& to) {
    if (!ADStatService::ValidName(to)) {
        return Fail(std::string("--to: ") + kNameRules);
    }
    const int64_t moved = service.Storage().MoveClass(from, to);
    if (moved == 0) {
        return Fail("no pupil in class " + from);
    }
    std::cout << moved << " pupils moved from class " << from << " to class " << to << '\n';
    return 0;
}

int ADStatAdmin::ExportPupil(const std::string& name) {
    // nullopt means no pupil by that name. The JSON is written as it comes, with no newline added.
    const std::optional<std::string> json = ADPupilJson(service.Storage(), name);
    if (!json) {
        return Fail("no pupil " + name);
    }
    std::cout << *json;
    return 0;
}

int ADStatAdmin::RemoveTeacher(const std::string& name) {
    if (!service.Storage().RemoveTeacher(name)) {
        return Fail("no teacher " + name);
    }
    std::cout << "teacher " << name << " removed\n";
    EndTeacherSessions(name);
    return 0;
}

void ADStatAdmin::EndTeacherSessions(const std::string& name) {
    // Report sessions live in the database, so this ends them for every server process on it.
    service.Storage().EndTeacherSessionsOf(name);
    std::cout << "open report sessions of " << name << " have ended\n";
}

// Tab-separated: a header row, then one row per pupil in the order Pupils() returns them.
int ADStatAdmin::List() {
    std::cout << "pupil\tpoints\tmap\tanswers\tright\n";
    for (const ADPupilRow& pupil : service.Storage().Pupils()) {
        std::cout << pupil.name << '\t' << pupil.points << '\t' << pupil.mapNumber << '\t' << pupil.answers
                  << '\t' << pupil.rightAnswers << '\n';
    }
    return 0;
}

int ADStatAdmin::Export(const std::string& path) {
    // Reads with a default-constructed filter, and the count printed is the number of rows read.
    const std::vector<ADAnswerRow> answers = service.Storage().Answers({});
    std::string error;
    if (!ADWriteAnswersCsvFile(answers, path, error)) {
        return Fail(error);
    }
    std::cout << answers.size() << " answers written to " << path << '\n';
    return 0;
}
