#pragma once
// The pupil's figure in a level (Vollo, or Guda when the user record says so): reads the arrow keys,
// runs the movement state machine, sweeps through the ground, keeps energy, lives and points, and
// plays the scripted sequences (level end, falling out, dying, climbing over a ladder's top).
//
// The player file (section "Vollo"): Characters, CharactersF, StartX, StartY, StartState, JumpPower,
// WalkPower, RunPower, GravityPower, FallHurt; the logic rectangles in section "LogicRects".
#include <cstdint>
#include <string>

#include "ADLevelCodes.h"
#include "ADLogicRects.h"

class ADBaseCharacter;
class ADCharacterList;
class ADGroundPolygon;
class ADLevel;
struct ADLevelContext;
struct ADVolloStateRow;

// What the next step does.
enum ADVolloMode : int32_t {
    MODE_PLAYING = 0,
    MODE_END = 4,
    MODE_LIFE_LOST = 5,
    MODE_LAST_LIFE_LOST = 6,
    MODE_PIT = 9,
    MODE_EXIT_WALL = 64,
    MODE_BOOK = 80,
    MODE_QUESTION = 81,
    MODE_TRIGGER = 82,
};

class ADVollo {
public:
    static constexpr uint32_t kStepMs = 40;

    ADVollo(const ADLevelContext& context, ADLevel& level);
    ~ADVollo();
    ADVollo(const ADVollo&) = delete;
    ADVollo& operator=(const ADVollo&) = delete;

    bool LoadSettings(const std::string& name);
    bool SaveSettings(const std::string& name) const;
    void ReadSettings(const ADIniTable& ini);
    void WriteSettings(ADIniTable& ini) const;
    void MakeCharacter();
    // Who keeps the 40 ms pace of the steps: the player itself (a step less than 40 ms after the last
    // one is skipped), or the caller, whose beat it follows.
    enum class Pacing { OWN, CALLER };
    // One game step; the level result.
    int32_t Step(ADCharacterList* characters, Pacing pacing = Pacing::OWN);
    void DrawPlayer();
    void Hurt(int32_t amount);
    void Hit(int32_t loss, int32_t kick);
    void AddPoints(int32_t n) { points += n; }
    // The figure stands at x on the floor there (dropped from just above it; over a pit at the
    // height of the level's start), facing right, with the camera showing it as at a flag.
    void StandAt(int32_t atX);
    // Back at the last checkpoint reached (the level's start until a flag is touched).
    void Respawn();
    // A checkpoint flag reached: number 1, 2, ... along the level; the figure comes back standing
    // on the flag's foot (footX, footY) from now on. Each flag counts once.
    void ReachCheckpoint(int32_t number, int32_t footX, int32_t footY);
    // True when the figure comes down on a character whose top is at top: it moved down in this step
    // and its feet were above the upper half of the character before.
    bool LandsOn(int32_t top, int32_t characterHeight) const;
    // A character stomped: its points (with a user record), the stomp sound, a small bounce.
    void Stomp(int32_t characterPoints);
    void MoveWithCamera(int32_t dx, int32_t dy);
    void HandleEdit(int32_t code, int32_t param1, ADEditRecord record);
    // The direction code of the arrow keys held now (left before right, up before down).
    static int32_t ReadDirection();

    bool FacesRight() const;
    bool FacesLeft() const;

    ADLogicRects logicRects;
    bool editing = false;
    uint32_t lastStepTime = 0;
    int32_t startX = 50, startY = 200;
    int32_t startState = PLAYER_STAND_RIGHT;
    int32_t state = PLAYER_FALL_RIGHT;
    int32_t nextState = PLAYER_FALL_RIGHT;
    int32_t input = DIR_NONE;
    bool falling = false;
    int32_t mode = MODE_PLAYING;
    int32_t points = 0;
    int32_t maxEnergy = 100;
    int32_t energy = 100;
    int32_t jumpPower = 15;
    int32_t runPower = 256;
    int32_t walkPower = 128;
    int32_t gravityPower = 10;
    int32_t fallHurt = 20;
    int32_t x = 50, y = 200;
    int32_t width = 0, height = 0;
    double vy = 0;
    bool onGround = false;
    bool recovering = false;
    bool blinkHidden = false;
    uint32_t recoverTime = 2000;
    uint32_t hitTime = 0;
    std::string characterFile, characterFileGuda;
    bool canClimbUp = false, canClimbDown = false, atClimbTop = false;
    int32_t idleSteps = 0;
    bool idleAnim = false;
    int32_t stepSound = -1, hurtSound = -1, pauseSound = -1, stompSound = -1;
    // The last checkpoint reached (0: the level's start) and, for a flag, where the figure comes back.
    int32_t checkpoint = 0;
    int32_t respawnX = 0, respawnY = 0;
    // The figure's y when the step began (stomps need to know it came from above).
    int32_t stepStartY = 0;
    // The moving platform the figure stands on (its index in the plane's list, -1 none) and where
    // that platform was when the figure landed or was last carried.
    int32_t rideIndex = -1;
    int32_t rideX = 0, rideY = 0;
    ADBaseCharacter* character = nullptr;

private:
    // A fresh start at full energy: still, falling, not climbing, blinking through its first two seconds.
    void ResetRun();
    void Update(ADCharacterList* characters);
    void ReadInput();
    void SetAction(int32_t action);
    void Point(int32_t& dx, int32_t& dy);
    // Sets the action; the x of its step point.
    int32_t ActionStep(int32_t action);
    void TouchLogicRects();
    // One step of the current state's animation; true when the transition table chooses what comes next.
    bool AnimateState();
    void PlayStepSound();
    void TakeContact(int32_t contact);
    void Enter(int32_t n, double& newX, double& newY);
    void Land(int32_t standing);
    void Continue(double& newX);
    void ContinueJump(const ADVolloStateRow& row, double& newX);
    void ContinueFall(const ADVolloStateRow& row, double& newX);
    void ContinueJumpUp(const ADVolloStateRow& row, double& newX);
    void Sweep(double& newX, double& newY);
    // The platform the figure stands on carries it by the way it moved since the last step.
    void RideAlong(ADCharacterList* characters, double& newX, double& newY) const;
    // Lands on the highest moving platform whose top the feet reach, coming from carriedY (the
    // step's start, carried along; the feet at carriedFeet) or standing on it; remembers it for the
    // next step.
    void StandOnPlatforms(ADCharacterList* characters, double carriedY, double carriedFeet, double newX,
                          double& newY);
    void SweepDown(ADGroundPolygon& polygon, int32_t left, int32_t right, double& newY);
    void SweepAcross(const ADGroundPolygon& polygon, int32_t top, int32_t bottom, double& newX);
    void Draw();
    // The short message after falling out or losing a life: where the figure is back.
    void ShowComeBackMessage(bool fell);
    void EndSequence();
    void FallOutSequence();
    void DyingSequence();
    void ClimbOverSequence(int32_t overlap);

    const ADLevelContext& context;
    ADLevel& level;
};
