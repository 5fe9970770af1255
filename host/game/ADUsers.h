#pragma once
// The list of pupils who can play. Outside multi-user mode it lives in the users file (see
// ADUsersFile.h), read at start and written by Save; in multi-user mode the pupils come from the
// statistics server at log-in and Save stores their progress there.
#include <memory>
#include <string>
#include <vector>

#include "ADBaseUsers.h"
#include "ADUser.h"

class ADStatClient;

class ADUsers : public ADBaseUsers {
public:
    ADUsers() = default;
    ~ADUsers() = default;
    ADUsers(const ADUsers&) = delete;
    ADUsers& operator=(const ADUsers&) = delete;

    int Count() override { return static_cast<int>(users.size()); }
    ADUser* At(int index) override;
    ADUser* FindByName(const std::string& name) override;
    ADUser* AtRank(int index) override;
    bool Save() override;
    ADUser* Login(const std::string& name, const std::string& password) override;

    ADUser* AddUser(const std::string& name, const std::string& password);
    bool RemoveUser(ADUser* user);
    void ClearUsers() { users.clear(); }
    // A record read from the users file: the hash, no password text.
    ADUser* AddUserWithHash(const std::string& name, const std::string& passwordHash);

    // The users file; empty: Save writes nothing (outside multi-user mode it then fails).
    void SetFileName(const std::string& path) { fileName = path; }
    const std::string& FileName() const { return fileName; }
    // Reads the users file into the list; false (list unchanged) when there is none or it is unreadable.
    bool Load();
    // "Demouser" with an empty password is always there: added at the front when missing.
    void EnsureDemoUser();

    void SetMultiUser(bool on) { multiUser = on; }
    bool MultiUser() const { return multiUser; }
    // Borrowed; null means no server can be reached.
    void SetStatClient(ADStatClient* client) { statClient = client; }
    ADStatClient* StatClient() const { return statClient; }

private:
    std::vector<std::unique_ptr<ADUser>> users;
    std::string fileName;
    bool multiUser = false;
    ADStatClient* statClient = nullptr;
};
