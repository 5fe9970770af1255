/*
 * Carries out the service's calls on ADStatStorage. A game call first parses its text, then passes
 * either a password check (CheckPassword, then Verify) or a session check (SplitSession), and only
 * then reads or writes the pupil's data. Refusals are built by Refused and Unchecked, so every
 * call returns an ADStatReply with an HTTP status instead of throwing. Report cookies are random
 * hex tokens, and storage and form checks only ever see SHA-256 hex derived from them.
 */
#include "ADStatService.h"

#include <ctime>

#include "ADPasswordHash.h"
#include "ADResultLine.h"
#include "ADTextRules.h"
#include "ParseInt.h"
#include <sodium.h>

namespace {
// The text up to the first separator, or all of it when there is none; Before("ann,pw", ',') gives
// "ann".
std::string Before(const std::string& text, char separator) {
    return text.substr(0, text.find(separator));
}
// The text after the first separator, empty when there is none; After("ann,a,b", ',') gives "a,b".
std::string After(const std::string& text, char separator) {
    const size_t at = text.find(separator);
    return at == std::string::npos ? std::string() : text.substr(at + 1);
}

// Checks byte structure only: each lead byte fixes a length of 1 to 4, and each following byte of
// the sequence must be 10xxxxxx.
bool ValidUtf8(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        // 0xC3 >> 5 is 6, so C3 A9 is one two-byte sequence; a lone 0x80 matches no pattern and
        // gives 0.
        const size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // A sequence cut off by the end fails here, before any byte past the end is read.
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

// 32 random bytes as 64 hex characters; the extra array byte holds the terminator sodium_bin2hex
// writes.
std::string RandomToken() {
    unsigned char bytes[32];
    randombytes_buf(bytes, sizeof bytes);
    char hex[sizeof bytes * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    return hex;
}

// What the database keeps of a report cookie: its SHA-256, so a copy of the database opens no report.
std::string TokenHash(const std::string& token) {
    // Same 64-character hex form as RandomToken.
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(token.data()), token.size());
    char hex[sizeof digest * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
    return hex;
}
} // namespace

// The clock defaults to wall time; sodium_init must succeed before any random byte or hash is
// drawn, so a failure throws.
ADStatService::ADStatService(ADStatStorage& given, const ADStatServiceOptions& chosen)
    : clock([] { return static_cast<int64_t>(std::time(nullptr)); }), storage(given), options(chosen) {
    if (sodium_init() < 0) {
        throw ADStorageError("libsodium could not start");
    }
    // Hashed once at construction with the configured cost, so the dummy check costs what a real
    // one does.
    unknownNameHash = ADHashPassword("vollo: no such name", options.passwordCost);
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
    // A missing comma is tested on its own because Before then returns the whole text as the name:
    // "ann" alone would give name "ann" and an empty password.
    if (text.size() > kMaxText || text.find(',') == std::string::npos || !ValidName(name) ||
        password.size() > kMaxPassword) {
        return Check::BAD_INPUT;
    }
    // Input errors return before Verify, so they touch no throttle and cost no hash.
    return Verify(Kind::PUPIL, name, password, address);
}

ADStatService::Check ADStatService::Verify(Kind kind, const std::string& name, const std::string& password,
                                           const std::string& address) {
    const int64_t now = clock();
    const std::string prefix = kind == Kind::PUPIL ? "pupil:" : "teacher:";
    // Names and addresses hold no control characters, so the line break keeps the two apart.
    const std::string nameKey = prefix + name + "\n" + address;
    // The address key has no kind prefix, so pupils' and teachers' failures from one address add
    // up together.
    const std::string addressKey = "address:" + address;
    // The address throttle is only read, while TakeAttempt counts this attempt against name and
    // address before any hashing; either refusal ends the check unhashed.
    if (ADThrottleWait(options.perAddress, storage.Throttle(addressKey), now) > 0 ||
        !storage.TakeAttempt(nameKey, options.perNameAndAddress, now)) {
        return Check::LIMITED;
    }
    const std::optional<std::string> hash =
        kind == Kind::PUPIL ? storage.PupilHash(name) : storage.TeacherHash(name);
    // An unknown name costs a check as well.
    if (!ADVerifyPassword(hash ? *hash : unknownNameHash, password) || !hash) {
        // Only a wrong password adds to the address count; the name-and-address attempt was
        // already taken.
        storage.AddFailure(addressKey, options.perAddress, now);
        return Check::WRONG;
    }
    storage.Forgive(nameKey, true);
    // Re-hashing needs the plain password, so it can only happen after a right log-in; an empty
    // result means hashing failed and the old hash stays.
    if (ADPasswordNeedsRehash(*hash, options.passwordCost)) {
        const std::string stronger = ADHashPassword(password, options.passwordCost);
        if (!stronger.empty()) {
            // A conditional with one void operand needs the other void too, hence the cast on
            // SetPupilHash's result.
            kind == Kind::PUPIL ? static_cast<void>(storage.SetPupilHash(name, stronger))
                                : storage.SetTeacher(name, stronger);
        }
    }
    return Check::OK;
}

// A wrong password is not an error status: it answers 200 with wrongResult in the result field.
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
        // A non-positive id or a failed AddSession draws again; after five failures the call
        // answers 500.
        const int32_t id = ADRandomPositiveId();
        if (id > 0 && storage.AddSession(id, name, clock())) {
            // The other sessions end only after the new one is stored, and the new id is passed so
            // it survives.
            if (!options.severalPcs) {
                storage.EndSessionsOf(name, id);
            }
            ADStatReply reply;
            reply.result = id;
            return reply;
        }
    }
    return Refused(500, "no session could be made");
}

ADStatReply ADStatService::CheckPupil(const std::string& text, const std::string& address) {
    std::string name;
    // Here a wrong password answers result 1, and a right one the default result 0.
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
    // A right password without a pupil row answers -1, like a wrong password.
    if (!pupil) {
        ADStatReply reply;
        reply.result = -1;
        return reply;
    }
    ADStatReply reply;
    // The game drops the first three characters of the progress text.
    // A third field, whether the adventure was completed, follows for the games that read it; games
    // before it read the first two and stop.
    reply.out = "xxx" + std::to_string(pupil->points) + "|" + std::to_string(pupil->mapNumber) + "|" +
                std::to_string(pupil->adventureCompleted);
    reply.hasOut = true;
    return reply;
}

bool ADStatService::SplitSession(const std::string& text, const std::string& address, std::string& name,
                                 std::string& rest, ADStatReply& refusal) {
    // "ann;42;line" gives name "ann", session 42 and rest "line"; the rest may hold more
    // semicolons.
    name = Before(text, ';');
    const std::string afterName = After(text, ';');
    int32_t session = 0;
    // The whole text must be UTF-8, so the rest reaching the result parser or storage is too.
    if (text.size() > kMaxText || text.find(';') == std::string::npos || !ValidName(name) ||
        afterName.find(';') == std::string::npos || !TryParseInt(Before(afterName, ';'), session) ||
        !ValidUtf8(text)) {
        refusal = Refused(400, "malformed text");
        return false;
    }
    rest = After(afterName, ';');
    const int64_t now = clock();
    const std::string guessKey = "session:" + address;
    // As in Verify, this throttle is only read before the lookup and added to on failure, so
    // callers with valid sessions never count.
    if (ADThrottleWait(options.sessionsPerAddress, storage.Throttle(guessKey), now) > 0) {
        refusal = Refused(429, "too many invalid sessions, wait a minute");
        return false;
    }
    // now minus kSessionSeconds is passed to the lookup, which is how the session's time limit
    // enters.
    const std::optional<std::string> owner = storage.SessionPupil(session, now - kSessionSeconds);
    // A non-positive, unknown or expired id and another pupil's session all answer the same 403
    // and count alike.
    if (session <= 0 || !owner || *owner != name) {
        storage.AddFailure(guessKey, options.sessionsPerAddress, now);
        refusal = Refused(403, "no such session for this pupil");
        return false;
    }
    return true;
}

ADStatReply ADStatService::SendResult(const std::string& text, const std::string& address) {
    std::string name;
    std::string line;
    ADStatReply refusal;
    if (!SplitSession(text, address, name, line, refusal)) {
        return refusal;
    }
    std::optional<ADAnswerRow> answer = ADParseResultLine(line);
    if (!answer) {
        return Refused(400, "malformed result line");
    }
    // Pupil and time come from the session and the server clock, never from the line.
    answer->pupil = name;
    answer->time = clock();
    answers.Add(*answer);
    return ADStatReply{};
}

ADStatReply ADStatService::SaveProgress(const std::string& text, const std::string& address) {
    std::string name;
    std::string rest;
    ADStatReply refusal;
    if (!SplitSession(text, address, name, rest, refusal)) {
        return refusal;
    }
    int32_t points = 0;
    int32_t mapNumber = 0;
    // An optional last field "1": the pupil has completed the adventure (games before it never send it).
    const std::string map = After(rest, ';');
    const bool completedGiven = map.find(';') != std::string::npos;
    int32_t completed = 0;
    if (rest.find(';') == std::string::npos || !TryParseInt(Before(rest, ';'), points) ||
        !TryParseInt(completedGiven ? Before(map, ';') : map, mapNumber) ||
        (completedGiven &&
         (!TryParseInt(After(map, ';'), completed) || (completed != 0 && completed != 1)))) {
        return Refused(400, "malformed progress");
    }
    if (!storage.SetProgress(name, points, mapNumber)) {
        return Refused(404, "no such pupil");
    }
    // Only a 1 sets the flag; no save here clears it.
    if (completed == 1) {
        storage.SetAdventureCompleted(name);
    }
    return ADStatReply{};
}

bool ADStatService::AddPupil(const std::string& name, const std::string& password) {
    if (!ValidName(name) || password.size() > kMaxPassword) {
        return false;
    }
    const std::string hash = ADHashPassword(password, options.passwordCost);
    // An empty hash means hashing failed; storage's AddPupil decides whether the name is taken.
    return !hash.empty() && storage.AddPupil(name, hash);
}

bool ADStatService::AddTeacher(const std::string& name, const std::string& password) {
    if (!ValidName(name) || password.empty() || password.size() > kMaxPassword) {
        return false;
    }
    const std::string hash = ADHashPassword(password, options.passwordCost);
    if (hash.empty()) {
        return false;
    }
    storage.SetTeacher(name, hash);
    return true;
}

ADTeacherLogin ADStatService::TeacherLogin(const std::string& name, const std::string& password,
                                           const std::string& address) {
    // The default login has an empty token and throttled false, so bad input answers like a wrong
    // password.
    ADTeacherLogin login;
    if (!ValidName(name) || password.size() > kMaxPassword) {
        return login;
    }
    const Check check = Verify(Kind::TEACHER, name, password, address);
    // Only LIMITED sets throttled; a wrong password leaves an empty token with throttled false.
    login.throttled = check == Check::LIMITED;
    if (check != Check::OK) {
        return login;
    }
    // The cookie gets the plain token and storage only its hash, expiring kTeacherSessionSeconds
    // from now.
    login.token = RandomToken();
    storage.AddTeacherSession(TokenHash(login.token), name, clock() + kTeacherSessionSeconds);
    return login;
}

bool ADStatService::TeacherSessionValid(const std::string& token) {
    return TeacherOf(token).has_value();
}

std::optional<std::string> ADStatService::TeacherOf(const std::string& token) {
    // Empty or oversized tokens are refused before hashing.
    if (token.empty() || token.size() > kMaxText) {
        return std::nullopt;
    }
    return storage.TeacherSession(TokenHash(token), clock());
}

std::string ADStatService::FormToken(const std::string& sessionToken) {
    // A fixed prefix makes it differ from the session's stored hash while needing no storage; each
    // new session has a new form token.
    return TokenHash("form\n" + sessionToken);
}

bool ADStatService::FormTokenValid(const std::string& sessionToken, const std::string& given) {
    const std::string expected = FormToken(sessionToken);
    // Lengths are compared first because sodium_memcmp compares a fixed count, taking the same
    // time wherever bytes differ; an empty session token never matches.
    return !sessionToken.empty() && given.size() == expected.size() &&
           sodium_memcmp(given.data(), expected.data(), expected.size()) == 0;
}

bool ADStatService::SetPupilPassword(const std::string& name, const std::string& password) {
    if (password.size() > kMaxPassword) {
        return false;
    }
    // An unknown name fails in SetPupilHash; once the new hash is stored, every session using the
    // old password ends.
    const std::string hash = ADHashPassword(password, options.passwordCost);
    if (hash.empty() || !storage.SetPupilHash(name, hash)) {
        return false;
    }
    storage.EndSessionsOf(name);
    return true;
}

std::string ADStatService::MakePassword() {
    // 31 characters; sizeof counts the terminating zero, so the -1 makes randombytes_uniform draw
    // 0 to 30.
    static constexpr char kLetters[] = "abcdefghjkmnpqrstuvwxyz23456789";
    std::string password;
    for (size_t i = 0; i < kMadePasswordLength; ++i) {
        password += kLetters[randombytes_uniform(sizeof kLetters - 1)];
    }
    return password;
}

int64_t ADStatService::ForgetOldAnswers() {
    if (options.keepDays <= 0) {
        return 0;
    }
    ADAnswerFilter older;
    // keepDays 30 moves the cutoff back 2,592,000 seconds; a cutoff at or before 1970 deletes
    // nothing.
    older.toTime = clock() - options.keepDays * 24 * 3600;
    return older.toTime > 0 ? storage.DeleteAnswers(older) : 0;
}

void ADStatService::TeacherLogout(const std::string& token) {
    // Invalid tokens are ignored, so logging out without a cookie or twice does nothing.
    if (!token.empty() && token.size() <= kMaxText) {
        storage.EndTeacherSession(TokenHash(token));
    }
}
