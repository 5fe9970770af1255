#include "ADStatAdmin.h"

#include <iostream>

#include "ADCsvExport.h"
#include "ADPasswordPrompt.h"

namespace {
constexpr const char* kNameRules =
    "a name has 1 to 64 characters in composed form (NFC), not only spaces, and no , ; | nor control or "
    "text-direction characters";

int Fail(const std::string& message) {
    std::cerr << "vollo-statserver: " << message << '\n';
    return 1;
}
} // namespace

int ADStatAdmin::Run(const ADStatArguments& args) {
    if (args.command == "add-pupil" || args.command == "add-teacher") {
        return AddUser(args);
    }
    if (args.command == "remove-pupil") {
        return RemovePupil(args.operand);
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
    const bool teacher = args.command == "add-teacher";
    const bool known = teacher && service.Storage().TeacherHash(name).has_value();
    const std::optional<std::string> password = ADReadNewPassword(name);
    if (!password) {
        return Fail("no password given");
    }
    if (teacher && password->empty()) {
        return Fail("a teacher needs a password");
    }
    if (password->size() > ADStatService::kMaxPassword) {
        return Fail("a password has at most " + std::to_string(ADStatService::kMaxPassword) + " bytes");
    }
    if (!(teacher ? service.AddTeacher(name, *password) : service.AddPupil(name, *password))) {
        return Fail(name + " is already a pupil");
    }
    std::cout << (!teacher ? "pupil " : "teacher ") << name << (known ? " has a new password" : " added")
              << '\n';
    if (known) {
        EndTeacherSessions(name);
    }
    return 0;
}

int ADStatAdmin::RemovePupil(const std::string& name) {
    if (!service.Storage().RemovePupil(name)) {
        return Fail("no pupil " + name);
    }
    std::cout << "pupil " << name << " removed with all answers\n";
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

int ADStatAdmin::List() {
    std::cout << "pupil\tpoints\tmap\tanswers\tright\n";
    for (const ADPupilRow& pupil : service.Storage().Pupils()) {
        std::cout << pupil.name << '\t' << pupil.points << '\t' << pupil.mapNumber << '\t' << pupil.answers
                  << '\t' << pupil.rightAnswers << '\n';
    }
    return 0;
}

int ADStatAdmin::Export(const std::string& path) {
    const std::vector<ADAnswerRow> answers = service.Storage().Answers({});
    std::string error;
    if (!ADWriteAnswersCsvFile(answers, path, error)) {
        return Fail(error);
    }
    std::cout << answers.size() << " answers written to " << path << '\n';
    return 0;
}
