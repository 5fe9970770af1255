#pragma once
// The administration commands of vollo-statserver: add-pupil, remove-pupil, set-password, set-class,
// move-class, export-pupil, add-teacher, remove-teacher, list and export. Messages go to standard output and
// error; the result is the program's exit status.
#include "ADStatArguments.h"
#include "ADStatService.h"

class ADStatAdmin {
public:
    explicit ADStatAdmin(ADStatService& service) : service(service) {}

    int Run(const ADStatArguments& args);

private:
    int AddUser(const ADStatArguments& args);
    int RemovePupil(const std::string& name);
    int SetPassword(const std::string& name);
    int SetClass(const std::string& name, const std::string& className);
    int MoveClass(const std::string& from, const std::string& to);
    int ExportPupil(const std::string& name);
    int RemoveTeacher(const std::string& name);
    int List();
    int Export(const std::string& path);
    // After a teacher's new password or removal.
    void EndTeacherSessions(const std::string& name);

    ADStatService& service;
};
