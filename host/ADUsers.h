#pragma once
// The list of pupils who can play. It is not stored: every program start builds it afresh with the
// demo pupil, and in multi-user mode the pupils come from the statistics server at log-in.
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

    void SetMultiUser(bool on) { multiUser = on; }
    bool MultiUser() const { return multiUser; }
    // Borrowed; null means no server can be reached.
    void SetStatClient(ADStatClient* client) { statClient = client; }
    ADStatClient* StatClient() const { return statClient; }

private:
    std::vector<std::unique_ptr<ADUser>> users;
    bool multiUser = false;
    ADStatClient* statClient = nullptr;
};
