/*
 * Holds the pupils as records owned by the list and looks them up by position, by name (letter
 * case ignored) or by rank of points. Save and Login each take one of two paths: outside
 * multi-user mode the records come from and go to the users file and a log-in checks a listed
 * record, while in multi-user mode every log-in adds a record that the server must accept and Save
 * sends each server log-in's progress back.
 */
#include "ADUsers.h"

#include <algorithm>

#include "ADUsersFile.h"
#include "Encoding.h"

// Null for any index outside 0..Count()-1, so callers can walk the list without a separate bounds
// check.
ADUser* ADUsers::At(int index) {
    if (index < 0 || index >= Count()) {
        return nullptr;
    }
    return users[static_cast<size_t>(index)].get();
}

// Returns the first record in list order whose name matches with letter case ignored under
// Windows-1252 rules; null when none does.
ADUser* ADUsers::FindByName(const std::string& name) {
    for (const auto& user : users) {
        if (Cp1252EqualNoCase(user->Name(), name)) {
            return user.get();
        }
    }
    return nullptr;
}

// Sorts a fresh copy of the pointers on every call, most points first. Example: list A(5), B(9),
// C(9) gives rank 0 = B, rank 1 = C, rank 2 = A.
ADUser* ADUsers::AtRank(int index) {
    if (index < 0 || index >= Count()) {
        return nullptr;
    }
    std::vector<ADUser*> ranked;
    ranked.reserve(users.size());
    for (const auto& user : users) {
        ranked.push_back(user.get());
    }
    // Stable, so records with equal points keep their list order.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const ADUser* a, const ADUser* b) { return a->points > b->points; });
    return ranked[static_cast<size_t>(index)];
}

bool ADUsers::Save() {
    if (multiUser) {
        // Each log-in of this run stores its progress under its own session.
        bool saved = true;
        for (const auto& user : users) {
            if (user->ServerId() > 0) {
                // SaveProgress is called before the && so a failed save does not skip the later
                // records; the result is false when any of them failed.
                saved = user->SaveProgress() && saved;
            }
        }
        return saved;
    }
    if (fileName.empty()) {
        return false;
    }
    return ADWriteUsersFile(fileName, *this);
}

bool ADUsers::Load() {
    return !fileName.empty() && ADReadUsersFile(fileName, *this);
}

// The check goes through FindByName, so a record named "demouser" in any letter case counts as
// present.
void ADUsers::EnsureDemoUser() {
    if (FindByName("Demouser") != nullptr) {
        return;
    }
    auto user = std::make_unique<ADUser>(this);
    user->SetName("Demouser");
    user->SetPassword("");
    // Inserting at the front moves every other record one index up.
    users.insert(users.begin(), std::move(user));
}

ADUser* ADUsers::AddUserWithHash(const std::string& name, const std::string& passwordHash) {
    auto user = std::make_unique<ADUser>(this);
    user->SetName(name);
    user->SetPasswordHash(passwordHash);
    users.push_back(std::move(user));
    return users.back().get();
}

ADUser* ADUsers::Login(const std::string& name, const std::string& password) {
    if (!multiUser) {
        ADUser* user = FindByName(name);
        return user != nullptr && user->PasswordMatches(password) ? user : nullptr;
    }
    // Every log-in on the server makes a record of its own, also for a name already listed.
    ADUser* user = AddUser(name, password);
    if (user->CheckOnServer() && user->Fetch()) {
        return user;
    }
    // Destroys the record just added, so the pointer from AddUser is not used after this.
    RemoveUser(user);
    return nullptr;
}

ADUser* ADUsers::AddUser(const std::string& name, const std::string& password) {
    auto user = std::make_unique<ADUser>(this);
    user->SetName(name);
    user->SetPassword(password);
    users.push_back(std::move(user));
    return users.back().get();
}

// The record is destroyed with its unique_ptr, so any pointer to it held elsewhere must not be
// used afterwards; false when the list does not hold it.
bool ADUsers::RemoveUser(ADUser* user) {
    const auto it =
        std::find_if(users.begin(), users.end(), [user](const auto& held) { return held.get() == user; });
    if (it == users.end()) {
        return false;
    }
    users.erase(it);
    return true;
}
