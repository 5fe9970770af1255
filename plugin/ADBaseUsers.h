#pragma once
// The user list and the pupil records the host keeps (the host's ADUsers / ADUser implement them).
// Not plug-in objects: the host owns the list, modules borrow it.
#include <cstdint>
#include <string>

class ADBaseUsers;

class ADBaseUser {
public:
    // What every game starts with: a lost life or spent energy never carries over to the next start.
    static constexpr int32_t kStartLives = 3;
    static constexpr int32_t kStartEnergyTotal = 300;
    // What each solved quick problem, hit taken and item taken adds to the score (the scoreboard shows
    // them as count times weight).
    static constexpr int32_t kQuickProblemWeight = 15;
    static constexpr int32_t kHitWeight = -5;
    static constexpr int32_t kItemWeight = 5;

    virtual std::string Name() { return {}; }
    virtual std::string Password() { return {}; }
    // One statistics line per answered problem (reported to the server in multi-user mode).
    virtual void SendResult(const std::string& /*line*/) {}
    virtual bool Fetch() { return false; }

    // Progress of the pupil; the problem screens and the level read and write these directly.
    int32_t points = 0;
    int32_t mapNumber = 0;
    int32_t isGuda = 0; // 0 Vollo, 1 Guda
    int32_t lives = kStartLives;
    int32_t quickProblemsSolved = 0;
    int32_t hitsTaken = 0;
    int32_t itemsTaken = 0;
    int32_t helpCost = 0;
    int32_t score = 0;
    int32_t energyTotal = kStartEnergyTotal;
    // The energy left at the end of the levels finished since the last scoreboard, which pays it once.
    int32_t levelEnergy = 0;
    // What the adventure shows at its end, counted from its start ("ResetAllPoints") on and never paid
    // by a scoreboard: problems answered right (quick problems included), levels started and finished,
    // things found in the levels.
    int32_t problemsRight = 0;
    int32_t levelsPlayed = 0;
    int32_t levelsFinished = 0;
    int32_t thingsFound = 0;
    // 1 once the pupil has reached the adventure's end; it stays when the adventure is played again.
    int32_t adventureCompleted = 0;

protected:
    ~ADBaseUser() = default;
};

// The pupil every user list holds (no password): the guest of the log-in and of "play from here".
inline constexpr const char* kDemoPupil = "Demouser";

class ADBaseUsers {
public:
    virtual int Count() { return 0; }
    // Null outside 0 .. Count() - 1.
    virtual ADBaseUser* At(int /*index*/) { return nullptr; }
    // First record whose name matches without regard to letter case.
    virtual ADBaseUser* FindByName(const std::string& /*name*/) { return nullptr; }
    // The index-th record by descending points; ties keep list order.
    virtual ADBaseUser* AtRank(int /*index*/) { return nullptr; }
    virtual bool Save() { return false; }
    virtual ADBaseUser* Login(const std::string& /*name*/, const std::string& /*password*/) {
        return nullptr;
    }

protected:
    ~ADBaseUsers() = default;
};
