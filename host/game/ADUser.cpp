#include "ADUser.h"

#include "ADPasswordHash.h"
#include "ADStatClient.h"
#include "ADUsers.h"
#include "FieldOf.h"
#include "ParseInt.h"

void ADUser::SetPassword(const std::string& text) {
    password = text;
    // Records of multi-user log-ins are never written to the users file: no hash to pay for.
    passwordHash = owner != nullptr && owner->MultiUser() ? std::string() : ADHashPassword(text);
}

bool ADUser::PasswordMatches(const std::string& text) const {
    if (!passwordHash.empty()) {
        return ADVerifyPassword(passwordHash, text);
    }
    return password == text;
}

// The optional last field of the saved progress: sent only once the adventure was completed, so that
// the progress of every other pupil reads as it always did.
std::string ADUser::CompletedField() const {
    return adventureCompleted != 0 ? ";1" : "";
}

bool ADUser::SaveProgress() {
    if (owner == nullptr || !owner->MultiUser() || owner->StatClient() == nullptr || serverId <= 0) {
        return false;
    }
    int32_t result = -1;
    std::string ignoredOut;
    return owner->StatClient()->Call(ADStatMethod::SAVE_PROGRESS,
                                     name + ";" + std::to_string(serverId) + ";" + std::to_string(points) +
                                         ";" + std::to_string(mapNumber) + CompletedField(),
                                     result, ignoredOut) &&
           result == 0;
}

void ADUser::SendResult(const std::string& line) {
    if (owner == nullptr || !owner->MultiUser() || owner->StatClient() == nullptr) {
        return;
    }
    int32_t ignoredResult = 0;
    std::string ignoredOut;
    owner->StatClient()->Call(ADStatMethod::SEND_RESULT, name + ";" + std::to_string(serverId) + ";" + line,
                              ignoredResult, ignoredOut);
}

bool ADUser::CheckOnServer() {
    if (owner == nullptr || !owner->MultiUser()) {
        return true;
    }
    ADStatClient* client = owner->StatClient();
    int32_t result = 0;
    std::string out;
    if (client == nullptr || !client->Call(ADStatMethod::CHECK_PUPIL, NameAndPassword(), result, out)) {
        return false;
    }
    serverId = result;
    return result == 0;
}

bool ADUser::Fetch() {
    if (owner == nullptr || !owner->MultiUser()) {
        return true;
    }
    ADStatClient* client = owner->StatClient();
    int32_t result = 0;
    std::string out;
    if (client == nullptr || !client->Call(ADStatMethod::LOGIN, NameAndPassword(), result, out)) {
        return false;
    }
    serverId = result;
    if (serverId > 0) {
        int32_t fetched = 0;
        std::string progress;
        if (!client->Call(ADStatMethod::FETCH_PROGRESS, NameAndPassword(), fetched, progress)) {
            return false;
        }
        if (fetched == 0) {
            // The first three characters are the server's own prefix.
            const std::string fields = progress.size() > 3 ? progress.substr(3) : std::string();
            points = ParseInt(FieldOf(fields, 0, '|'), 0);
            mapNumber = ParseInt(FieldOf(fields, 1, '|'), 0);
            // A server from before the adventure had an end sends no third field: not completed.
            adventureCompleted = ParseInt(FieldOf(fields, 2, '|'), 0) != 0 ? 1 : 0;
            // A game goes on from the kept points and map, always with full lives and energy.
            lives = kStartLives;
            energyTotal = kStartEnergyTotal;
        }
    }
    return serverId > 0;
}
