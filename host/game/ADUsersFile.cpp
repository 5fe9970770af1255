#include "ADUsersFile.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/stat.h>

#include "ADAtomicFile.h"
#include "ADUsers.h"
#include "Encoding.h"

namespace {
constexpr const char* kFormat = "vollo-users";
constexpr int kVersion = 1;
// A class's list is a few kilobytes; anything much larger is not ours.
constexpr off_t kMaxFileSize = 4 * 1024 * 1024;

// The progress a pupil keeps from game to game. Lives and energy are not among it: every start gives
// the full ones, as a fresh record has them (files written before keep a "lives" that is ignored). The
// energy of a finished level that no scoreboard has paid yet is ("levelEnergy", 0 when missing), and so
// are the adventure's tallies and whether it was completed (0 when missing: files written before read
// as an adventure not completed).
struct IntField {
    const char* key;
    int32_t ADBaseUser::*field;
};
const IntField kIntFields[] = {
    {"points", &ADBaseUser::points},
    {"mapNumber", &ADBaseUser::mapNumber},
    {"isGuda", &ADBaseUser::isGuda},
    {"quickProblemsSolved", &ADBaseUser::quickProblemsSolved},
    {"hitsTaken", &ADBaseUser::hitsTaken},
    {"itemsTaken", &ADBaseUser::itemsTaken},
    {"helpCost", &ADBaseUser::helpCost},
    {"score", &ADBaseUser::score},
    {"levelEnergy", &ADBaseUser::levelEnergy},
    {"problemsRight", &ADBaseUser::problemsRight},
    {"levelsPlayed", &ADBaseUser::levelsPlayed},
    {"levelsFinished", &ADBaseUser::levelsFinished},
    {"thingsFound", &ADBaseUser::thingsFound},
    {"adventureCompleted", &ADBaseUser::adventureCompleted},
};
} // namespace

bool ADReadUsersFile(const std::string& path, ADUsers& users) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxFileSize) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const nlohmann::json file = nlohmann::json::parse(bytes.str(), nullptr, false);
    if (file.is_discarded() || !file.is_object() || file.value("format", "") != kFormat ||
        !file.contains("users") || !file["users"].is_array()) {
        return false;
    }
    users.ClearUsers();
    for (const nlohmann::json& entry : file["users"]) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
            continue;
        }
        ADUser* user = users.AddUserWithHash(Utf8ToCp1252(entry["name"].get<std::string>()),
                                             entry.value("passwordHash", std::string()));
        for (const IntField& field : kIntFields) {
            const auto value = entry.find(field.key);
            if (value != entry.end() && value->is_number_integer()) {
                const int64_t number = value->get<int64_t>();
                if (number >= INT32_MIN && number <= INT32_MAX) {
                    user->*field.field = static_cast<int32_t>(number);
                }
            }
        }
    }
    return true;
}

bool ADWriteUsersFile(const std::string& path, ADUsers& users) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < users.Count(); ++i) {
        ADUser* user = users.At(i);
        nlohmann::json entry = {{"name", Cp1252ToUtf8(user->Name())}, {"passwordHash", user->PasswordHash()}};
        for (const IntField& field : kIntFields) {
            entry[field.key] = user->*field.field;
        }
        list.push_back(entry);
    }
    const nlohmann::json file = {{"format", kFormat}, {"version", kVersion}, {"users", list}};
    // The settings store's folder of this installation exists only once a value was written.
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    return ADAtomicFile::Replace(path, file.dump(2) + "\n", ADAtomicFile::Access::OwnerOnly);
}
