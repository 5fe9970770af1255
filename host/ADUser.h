#pragma once
// One pupil of the user list: log-in name, password and progress.
#include <cstdint>
#include <string>

#include "ADBaseUsers.h"

class ADUsers;

class ADUser final : public ADBaseUser {
public:
    explicit ADUser(ADUsers* owner) : owner(owner) {}
    ~ADUser() = default;

    std::string Name() override { return name; }
    std::string Password() override { return password; }
    void SendResult(const std::string& line) override;
    // Multi-user mode: logs in on the server and reads points and map number from it.
    bool Fetch() override;

    void SetName(const std::string& text) { name = text; }
    void SetPassword(const std::string& text) { password = text; }
    // Multi-user mode: whether the server knows the pupil with this password.
    bool CheckOnServer();

    int32_t ServerId() const { return serverId; }
    ADUsers* Owner() const { return owner; }

private:
    std::string NameAndPassword() const { return name + "," + password; }

    std::string name;
    std::string password;
    int32_t serverId = -3;
    ADUsers* owner;
};
