#pragma once
// One pupil of the user list: log-in name, password and progress. The typed password stays in
// memory only (the server calls of a multi-user log-in need it); what the users file keeps is its
// salted hash.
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
    // Multi-user mode: logs in on the server and reads points, map number and whether the adventure was
    // completed from it.
    bool Fetch() override;

    void SetName(const std::string& text) { name = text; }
    // Keeps the text for this run and, outside multi-user mode, its salted hash for the users file.
    void SetPassword(const std::string& text);
    // Multi-user mode: whether the server knows the pupil with this password.
    bool CheckOnServer();
    // Multi-user mode: stores points and map number (and a completed adventure) on the server under this
    // log-in's session.
    bool SaveProgress();

    // The stored hash (empty for records of multi-user log-ins); set when the list is read.
    const std::string& PasswordHash() const { return passwordHash; }
    void SetPasswordHash(const std::string& hash) { passwordHash = hash; }
    // Exactly the password (letter case counts): against the hash when there is one.
    bool PasswordMatches(const std::string& text) const;

    int32_t ServerId() const { return serverId; }
    ADUsers* Owner() const { return owner; }

private:
    std::string NameAndPassword() const { return name + "," + password; }
    std::string CompletedField() const;

    std::string name;
    std::string password;
    std::string passwordHash;
    int32_t serverId = -3;
    ADUsers* owner;
};
