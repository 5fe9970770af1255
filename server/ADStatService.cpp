#include "ADStatService.h"

#include <ctime>

#include "ADPasswordHash.h"
#include "ADResultLine.h"
#include "ADTextRules.h"
#include "ParseInt.h"
#include <sodium.h>

namespace {
std::string Before(const std::string& text, char separator) {
    return text.substr(0, text.find(separator));
}
std::string After(const std::string& text, char separator) {
    const size_t at = text.find(separator);
    return at == std::string::npos ? std::string() : text.substr(at + 1);
}

bool ValidUtf8(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        const size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        for (size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

std::string RandomToken() {
    unsigned char bytes[32];
    randombytes_buf(bytes, sizeof bytes);
    char hex[sizeof bytes * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    return hex;
}
} // namespace

ADStatService::ADStatService(ADStatStorage& given)
    : clock([] { return static_cast<int64_t>(std::time(nullptr)); }), storage(given) {
    if (sodium_init() < 0) {
        throw ADStorageError("libsodium could not start");
    }
}

ADStatReply ADStatService::Refused(int status, const std::string& why) {
    ADStatReply reply;
    reply.status = status;
    reply.result = -1;
    reply.error = why;
    return reply;
}

bool ADStatService::ValidName(const std::string& name) {
    return ADTextRules::ValidName(name);
}

ADStatService::Check ADStatService::CheckPassword(const std::string& text, const std::string& address,
                                                  std::string& name) {
    // The password is everything after the first comma, so it may hold commas itself.
    name = Before(text, ',');
    const std::string password = After(text, ',');
    if (text.size() > kMaxText || text.find(',') == std::string::npos || !ValidName(name) ||
        password.size() > kMaxPassword) {
        return Check::BAD_INPUT;
    }
    const int64_t now = clock();
    if (!byName.Allowed(name, now) || !byAddress.Allowed(address, now)) {
        return Check::LIMITED;
    }
    const std::optional<std::string> hash = storage.PupilHash(name);
    // An unknown name costs a check as well, so the answer time does not tell which names exist.
    static const std::string kUnknownName = ADHashPassword("vollo: no such pupil");
    if (ADVerifyPassword(hash ? *hash : kUnknownName, password) && hash) {
        return Check::OK;
    }
    byName.Failed(name, now);
    byAddress.Failed(address, now);
    return Check::WRONG;
}

std::optional<ADStatReply> ADStatService::Unchecked(Check check, int32_t wrongResult) {
    switch (check) {
    case Check::BAD_INPUT:
        return Refused(400, "malformed text");
    case Check::LIMITED:
        return Refused(429, "too many failed log-ins, wait a minute");
    case Check::WRONG: {
        ADStatReply reply;
        reply.result = wrongResult;
        return reply;
    }
    case Check::OK:
        break;
    }
    return std::nullopt;
}

ADStatReply ADStatService::ServerId(const std::string& text, const std::string& address) {
    std::string name;
    if (const std::optional<ADStatReply> refusal = Unchecked(CheckPassword(text, address, name), -1)) {
        return *refusal;
    }
    // A clash with an existing id is unlikely but possible: draw again.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int32_t id = ADRandomPositiveId();
        if (id > 0 && storage.AddSession(id, name, clock())) {
            ADStatReply reply;
            reply.result = id;
            return reply;
        }
    }
    return Refused(500, "no session could be made");
}

ADStatReply ADStatService::CheckPupil(const std::string& text, const std::string& address) {
    std::string name;
    if (const std::optional<ADStatReply> refusal = Unchecked(CheckPassword(text, address, name), 1)) {
        return *refusal;
    }
    return ADStatReply{};
}

ADStatReply ADStatService::FetchProgress(const std::string& text, const std::string& address) {
    std::string name;
    if (const std::optional<ADStatReply> refusal = Unchecked(CheckPassword(text, address, name), -1)) {
        return *refusal;
    }
    const std::optional<ADPupilRow> pupil = storage.Pupil(name);
    if (!pupil) {
        ADStatReply reply;
        reply.result = -1;
        return reply;
    }
    ADStatReply reply;
    // The game drops the first three characters of the progress text.
    reply.out = "xxx" + std::to_string(pupil->points) + "|" + std::to_string(pupil->mapNumber);
    reply.hasOut = true;
    return reply;
}

bool ADStatService::SplitSession(const std::string& text, std::string& name, std::string& rest,
                                 ADStatReply& refusal) {
    name = Before(text, ';');
    const std::string afterName = After(text, ';');
    int32_t session = 0;
    if (text.size() > kMaxText || text.find(';') == std::string::npos || !ValidName(name) ||
        afterName.find(';') == std::string::npos || !TryParseInt(Before(afterName, ';'), session) ||
        !ValidUtf8(text)) {
        refusal = Refused(400, "malformed text");
        return false;
    }
    rest = After(afterName, ';');
    const std::optional<std::string> owner = storage.SessionPupil(session, clock() - kSessionSeconds);
    if (session <= 0 || !owner || *owner != name) {
        refusal = Refused(403, "no such session for this pupil");
        return false;
    }
    return true;
}

ADStatReply ADStatService::SendResult(const std::string& text) {
    std::string name;
    std::string line;
    ADStatReply refusal;
    if (!SplitSession(text, name, line, refusal)) {
        return refusal;
    }
    std::optional<ADAnswerRow> answer = ADParseResultLine(line);
    if (!answer) {
        return Refused(400, "malformed result line");
    }
    answer->pupil = name;
    answer->time = clock();
    answers.Add(*answer);
    return ADStatReply{};
}

ADStatReply ADStatService::SaveProgress(const std::string& text) {
    std::string name;
    std::string rest;
    ADStatReply refusal;
    if (!SplitSession(text, name, rest, refusal)) {
        return refusal;
    }
    int32_t points = 0;
    int32_t mapNumber = 0;
    if (rest.find(';') == std::string::npos || !TryParseInt(Before(rest, ';'), points) ||
        !TryParseInt(After(rest, ';'), mapNumber)) {
        return Refused(400, "malformed progress");
    }
    if (!storage.SetProgress(name, points, mapNumber)) {
        return Refused(404, "no such pupil");
    }
    return ADStatReply{};
}

bool ADStatService::AddPupil(const std::string& name, const std::string& password) {
    if (!ValidName(name) || password.size() > kMaxPassword) {
        return false;
    }
    const std::string hash = ADHashPassword(password);
    return !hash.empty() && storage.AddPupil(name, hash);
}

bool ADStatService::AddTeacher(const std::string& name, const std::string& password) {
    if (!ValidName(name) || password.empty() || password.size() > kMaxPassword) {
        return false;
    }
    const std::string hash = ADHashPassword(password);
    if (hash.empty()) {
        return false;
    }
    storage.SetTeacher(name, hash);
    return true;
}

std::string ADStatService::TeacherLogin(const std::string& name, const std::string& password,
                                        const std::string& address) {
    const int64_t now = clock();
    const std::string nameKey = "teacher:" + name;
    if (!ValidName(name) || password.size() > kMaxPassword || !byName.Allowed(nameKey, now) ||
        !byAddress.Allowed(address, now)) {
        return {};
    }
    const std::optional<std::string> hash = storage.TeacherHash(name);
    static const std::string kUnknownName = ADHashPassword("vollo: no such teacher");
    if (!ADVerifyPassword(hash ? *hash : kUnknownName, password) || !hash) {
        byName.Failed(nameKey, now);
        byAddress.Failed(address, now);
        return {};
    }
    const std::string token = RandomToken();
    std::lock_guard lock(teacherMutex);
    std::erase_if(teacherSessions, [now](const auto& entry) { return entry.second.expiry <= now; });
    teacherSessions[token] = {name, *hash, now + kTeacherSessionSeconds};
    return token;
}

bool ADStatService::TeacherSessionValid(const std::string& token) {
    TeacherSession session;
    {
        std::lock_guard lock(teacherMutex);
        const auto it = teacherSessions.find(token);
        if (token.empty() || it == teacherSessions.end() || it->second.expiry <= clock()) {
            return false;
        }
        session = it->second;
    }
    // The administration may have changed the password or removed the teacher since (from another
    // process): the session lives only as long as the password it was opened with.
    return storage.TeacherHash(session.name) == session.hash;
}

void ADStatService::TeacherLogout(const std::string& token) {
    std::lock_guard lock(teacherMutex);
    teacherSessions.erase(token);
}
