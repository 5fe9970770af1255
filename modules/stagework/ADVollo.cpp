/*
 * Runs the player figure of a level: its settings come from an ini table, MakeCharacter builds the
 * drawn character from them, and each Step reads the arrow keys, lets the state table pick the
 * next action, applies gravity, sweeps the move against the level's ground polygons and platform
 * characters, scrolls the camera and reacts to touched characters. Collisions only set a mode, and
 * the next Step handles it: it plays a blocking sequence (ending, dying, falling out), pauses at
 * an exit wall, or hands a book, question or trigger back to the caller as its result. Position,
 * vertical speed, ground contact, the ridden platform and state/nextState are shared by all these
 * steps, so ReadSettings must come before MakeCharacter for the start values to apply.
 */
#include "ADVollo.h"

#include <cmath>

#include "ADBaseCharacter.h"
#include "ADBaseSound.h"
#include "ADBaseStagework.h"
#include "ADBaseUsers.h"
#include "ADCharacterList.h"
#include "ADKeyState.h"
#include "ADLevel.h"
#include "ADLevelContext.h"
#include "ADLevelRandom.h"
#include "ADTicks.h"
#include "ADTrace.h"
#include "ADVolloStates.h"
#include "ADVolloTransitions.h"

namespace {
// Time factor per step: each airborne step adds gravityPower times this to vy, so the default 10
// gives 0.4 pixels per step more speed each step.
constexpr double kStepSeconds = 0.04;
// Upward speed a jumping state starts with; vy is set to its negative.
constexpr double kJumpSpeed = 15;
// The camera follows when the figure comes this close to a view edge.
constexpr int32_t kCameraMargin = 200;
// The floor no figure falls through.
constexpr int32_t kFloor = 400;
// Sequences that wait for an animation to wrap give up after this many frames.
constexpr int kMaxSequenceFrames = 200;
// Steps without a key after which the standing figure chooses again whether to show its idle action.
constexpr int32_t kIdleChoiceSteps = 25;
// The pause after walking into an exit wall.
constexpr uint32_t kExitWallPauseMs = 4000;
// The walking frames that put a foot down (the step sound).
constexpr int32_t kStepSoundFrame1 = 1;
constexpr int32_t kStepSoundFrame2 = 7;
// Pixels a figure jumping straight up drifts per step while a side key is held.
constexpr int32_t kJumpUpDrift = 5;
// What a step on harmful ground costs (three times this much energy).
constexpr int32_t kHarmfulGroundHurt = 5;
// The speed upwards a stomp bounces the figure off the character.
constexpr double kStompBounce = 8;
// A figure coming back at a flag starts this far above the flag's foot and lands, so that a foot
// drawn a little into the ground does not put it below the ground's edge.
constexpr int32_t kComeBackDrop = 24;
// How long the message after falling out or losing a life stays on screen.
constexpr uint32_t kComeBackMessageMs = 3000;

int32_t Trunc(double v) {
    // Values outside the int32 range, and NaN (which fails both comparisons), are clamped instead
    // of cast, because casting them is undefined; NaN ends up as INT32_MIN because NaN > 0 is
    // false.
    if (!(v > -2147483648.0 && v < 2147483647.0)) {
        return v > 0 ? INT32_MAX : INT32_MIN;
    }
    return static_cast<int32_t>(std::trunc(v));
}

// Entering a state moves the figure by its action's step point (dx, dy) as the state's row says.
void MoveByStep(ADStepUse use, int32_t dx, int32_t dy, double& newX, double& newY) {
    switch (use) {
    case ADStepUse::None:
        break;
    case ADStepUse::Ahead:
        newX += dx;
        break;
    case ADStepUse::AheadAndHalf:
        // One and a half steps in integer arithmetic: dx 9 gives 9 + 4 = 13, and dx -9 gives -9 +
        // -4 = -13.
        newX += dx + dx / 2;
        break;
    case ADStepUse::Back:
        newX -= dx;
        break;
    case ADStepUse::Down:
        newY += dy;
        break;
    case ADStepUse::Up:
        newY -= dy;
        break;
    }
}

} // namespace

ADVollo::ADVollo(const ADLevelContext& context, ADLevel& level) : context(context), level(level) {
    // Points start from the user's score so that EndSequence can write the grown total back; with
    // no user they start at zero.
    points = context.user != nullptr ? context.user->score : 0;
}

ADVollo::~ADVollo() {
    // The character came from the context's pool, so it is handed back by type instead of deleted.
    if (character != nullptr) {
        context.GiveBack(HM_RETURN_BY_TYPE, character);
    }
}

// Missing keys take these defaults; the character file names default to empty, so MakeCharacter
// then loads the level directory itself as its file.
void ADVollo::ReadSettings(const ADIniTable& ini) {
    characterFile = ini.ReadString("Vollo", "Characters", "");
    characterFileGuda = ini.ReadString("Vollo", "CharactersF", "");
    startX = ini.ReadInteger("Vollo", "StartX", 50);
    startY = ini.ReadInteger("Vollo", "StartY", 50);
    startState = ini.ReadInteger("Vollo", "StartState", 1);
    jumpPower = ini.ReadInteger("Vollo", "JumpPower", 15);
    walkPower = ini.ReadInteger("Vollo", "WalkPower", 128);
    runPower = ini.ReadInteger("Vollo", "RunPower", 256);
    gravityPower = ini.ReadInteger("Vollo", "GravityPower", 10);
    fallHurt = ini.ReadInteger("Vollo", "FallHurt", 20);
    logicRects.Load(ini);
}

void ADVollo::WriteSettings(ADIniTable& ini) const {
    ini.WriteString("Vollo", "Characters", characterFile);
    ini.WriteString("Vollo", "CharactersF", characterFileGuda);
    ini.WriteInteger("Vollo", "StartX", startX);
    ini.WriteInteger("Vollo", "StartY", startY);
    ini.WriteInteger("Vollo", "StartState", startState);
    ini.WriteInteger("Vollo", "JumpPower", jumpPower);
    ini.WriteInteger("Vollo", "WalkPower", walkPower);
    ini.WriteInteger("Vollo", "RunPower", runPower);
    ini.WriteInteger("Vollo", "GravityPower", gravityPower);
    ini.WriteInteger("Vollo", "FallHurt", fallHurt);
    logicRects.Save(ini);
}

bool ADVollo::LoadSettings(const std::string& name) {
    bool opened = false;
    const ADIniTable ini = context.ReadIni(name, &opened);
    // An unreadable file leaves every setting as it was.
    if (!opened) {
        return false;
    }
    ReadSettings(ini);
    return true;
}

bool ADVollo::SaveSettings(const std::string& name) const {
    ADIniTable ini;
    WriteSettings(ini);
    return context.WriteIni(name, ini);
}

void ADVollo::MakeCharacter() {
    // A second call returns the old character to the pool before taking a new one, so only one is
    // held at a time.
    if (character != nullptr) {
        context.GiveBack(HM_RETURN_BY_TYPE, character);
    }
    character = static_cast<ADBaseCharacter*>(context.ObtainByType(TYPE_CHARACTER));
    if (character == nullptr) {
        return;
    }
    const bool guda = context.user != nullptr && context.user->isGuda != 0;
    // Users marked isGuda get the CharactersF file, everyone else gets Characters; both are
    // relative to the level directory.
    const std::string file = context.levelDir + (guda ? characterFileGuda : characterFile);
    if (!character->Load(context.imageCache, file, context.levelDir, context.fileSystem,
                         context.soundSystem)) {
        // A failed load keeps the character pointer but skips the placement below, so position and
        // run values stay as they were.
        return;
    }
    x = startX;
    y = stepStartY = startY;
    checkpoint = 0;
    state = PLAYER_STAND_RIGHT;
    // nextState is set to falling so the first state change takes the figure into the fall pose
    // once it starts dropping.
    nextState = PLAYER_FALL_RIGHT;
    // Standing until the first key: the falling pose only shows while it falls.
    SetAction(FIGURE_STAND_RIGHT);
    width = character->Width();
    height = character->Height();
    ResetRun();
    if (ADBaseSound* sound = context.soundSystem) {
        stepSound = sound->SoundId("Step", 100);
        hurtSound = sound->SoundId("VolloHurt", 100);
        pauseSound = sound->SoundId("VolloPause", 80);
        stompSound = sound->SoundId("Stomp", 100);
    }
}

void ADVollo::SetAction(int32_t action) {
    if (character != nullptr) {
        character->SetAction(action);
    }
}

void ADVollo::Point(int32_t& dx, int32_t& dy) {
    dx = dy = 0;
    if (character != nullptr) {
        character->CurrentPoint(dx, dy);
    }
}

bool ADVollo::FacesRight() const {
    const ADVolloStateRow* row = ADVolloStateRowOf(state);
    return row != nullptr && row->facing == ADFacing::Right;
}

bool ADVollo::FacesLeft() const {
    const ADVolloStateRow* row = ADVolloStateRowOf(state);
    return row != nullptr && row->facing == ADFacing::Left;
}

int32_t ADVollo::ReadDirection() {
    const bool left = ADIsKeyDown(VK_LEFT);
    const bool right = ADIsKeyDown(VK_RIGHT);
    const bool up = ADIsKeyDown(VK_UP);
    const bool down = ADIsKeyDown(VK_DOWN);
    // Left wins over right, and up over down, when opposite keys are held together.
    if (left) {
        return up ? DIR_LEFT_UP : down ? DIR_LEFT_DOWN : DIR_LEFT;
    }
    if (right) {
        return up ? DIR_RIGHT_UP : down ? DIR_RIGHT_DOWN : DIR_RIGHT;
    }
    return up ? DIR_UP : down ? DIR_DOWN : DIR_NONE;
}

void ADVollo::ReadInput() {
    input = ReadDirection();
    if (input == DIR_NONE) {
        // Once more than kIdleChoiceSteps steps pass without a key, a fresh random draw decides,
        // with one chance in three, whether standing states play their idle action; any key clears
        // the count.
        if (++idleSteps > kIdleChoiceSteps) {
            idleAnim = ADLevelRandom::Idle() % 3 == 2;
            idleSteps = 0;
        }
    } else {
        idleSteps = 0;
    }
}

int32_t ADVollo::Step(ADCharacterList* characters, Pacing pacing) {
    const uint32_t now = ADGetTickCount();
    // With its own pacing a call that comes sooner than kStepMs after the last one does nothing; a
    // lastStepTime of 0 (after ResetRun) always lets the next call through, and the unsigned
    // difference stays right when the tick count wraps.
    if (pacing == Pacing::OWN && lastStepTime != 0 && now - lastStepTime < kStepMs) {
        return LEVEL_GOES_ON;
    }
    lastStepTime = now;
    // Any mode other than playing was set during an earlier step by a collision or a hit and is
    // acted on here, one step later.
    switch (mode) {
    case MODE_PLAYING:
        ReadInput();
        if (ADIsKeyDown(VK_ESCAPE)) {
            return LEVEL_ESCAPE;
        }
        Update(characters);
        Draw();
        return 0;
    case MODE_END:
        EndSequence();
        return LEVEL_FINISHED;
    case MODE_LIFE_LOST:
        // The dying animation blocks, then the figure comes back at the last flag or the start
        // with a message.
        DyingSequence();
        Respawn();
        ShowComeBackMessage(false);
        mode = MODE_PLAYING;
        return 0;
    case MODE_LAST_LIFE_LOST:
        DyingSequence();
        mode = MODE_PLAYING;
        // Reports the loss; the mode goes back to playing so a further call would not replay the
        // dying sequence.
        return LEVEL_LOST;
    case MODE_PIT:
        FallOutSequence();
        Respawn();
        ShowComeBackMessage(true);
        mode = MODE_PLAYING;
        return 0;
    case MODE_EXIT_WALL:
        ADSleep(kExitWallPauseMs);
        // Blocks for four seconds before the level is reported finished.
        return LEVEL_FINISHED;
    case MODE_BOOK:
    case MODE_QUESTION:
    case MODE_TRIGGER: {
        // The mode value itself is the result code, so the caller learns which kind of character
        // was touched; play resumes on the next step.
        const int32_t result = mode;
        mode = MODE_PLAYING;
        return result;
    }
    default:
        return 0;
    }
}

void ADVollo::Update(ADCharacterList* characters) {
    // The start height of this step, later used by LandsOn to tell a landing from a side contact.
    stepStartY = y;
    TouchLogicRects();
    double newX = x;
    double newY = y;
    // Moving with a ridden platform happens first, so the animation step, gravity and the sweep
    // are applied on top of where the platform carried the figure.
    RideAlong(characters, newX, newY);
    const double carriedY = newY;
    // The carried top and feet heights let StandOnPlatforms tell whether the figure came down onto
    // a platform this step.
    const double carriedFeet = newY + height;
    // A true result means the current state is ready to change: the transition table picks the
    // next state from the keys and the climb, ground and fall flags, otherwise the running state
    // goes on.
    if (AnimateState()) {
        bool addStep = false;
        const int32_t n =
            ADVolloTransition(state, input, {canClimbUp, canClimbDown, onGround, falling}, addStep);
        // Some transitions move the figure forward by the current action's step point as they are
        // taken.
        if (addStep) {
            int32_t dx, dy;
            Point(dx, dy);
            newX += dx;
        }
        // kKeepState leaves the already chosen nextState (for example one set by AnimateState or
        // SweepDown) in force.
        if (n != kKeepState) {
            nextState = n;
        }
        Enter(nextState, newX, newY);
    } else {
        Continue(newX);
    }
    const ADVolloStateRow* row = ADVolloStateRowOf(state);
    // Ladder and other gravity-free states and a grounded figure get no gravity; otherwise vy
    // grows by gravityPower*0.04 each step, e.g. from 0 to 0.4, 0.8, 1.2 with the default power.
    if (!(row != nullptr && row->gravityFree) && !onGround) {
        vy += gravityPower * kStepSeconds;
        newY += vy;
    }
    // The sweep runs before the platforms so a platform above the ground hit can still raise the
    // figure.
    Sweep(newX, newY);
    StandOnPlatforms(characters, carriedY, carriedFeet, newX, newY);
    // The floor.
    if (y + height > kFloor) {
        // Puts the feet one pixel above kFloor: a figure 60 high whose feet passed 400 is set to y
        // 339.
        y = kFloor - 1 - height;
        newY = y;
        onGround = true;
        vy = 0;
    }
    // Only the whole-pixel part of the move is applied; MoveWithCamera also clamps x to the world
    // and scrolls the view.
    MoveWithCamera(Trunc(newX - x), Trunc(newY - y));
    if (character != nullptr) {
        character->SetPosition(1, x, y);
    }
    if (characters != nullptr) {
        characters->ActivateNear(*this);
        // Only books, questions and triggers change the mode from a contact; other contact results
        // are ignored here.
        TakeContact(characters->Contact(*this));
    }
    // The small threshold keeps the rounding of a standing figure's speed from counting as
    // falling; Enter and the fall states read this on the next step.
    falling = vy > 0.5;
}

void ADVollo::TouchLogicRects() {
    canClimbUp = canClimbDown = atClimbTop = false;
    int32_t overlap = 0;
    // Only the middle half of the figure's width tests the logic rectangles: width 40 at x 100
    // tests x 110 to 130.
    const int32_t cx = x + width / 2;
    const int32_t l = cx - width / 4;
    const int32_t r = cx + width / 4;
    // Rectangles are asked for by index until Touch reports kNoRect; every one touched is checked.
    for (int i = 0;; ++i) {
        int32_t o = 0;
        const int32_t type = logicRects.Touch(i, l, y, r, y + height, o);
        if (type == ADLogicRects::kNoRect) {
            break;
        }
        if (type == LOGIC_CLIMB_UP) {
            canClimbUp = true;
        } else if (type == LOGIC_CLIMB_DOWN) {
            canClimbDown = true;
        } else if (type == LOGIC_LADDER_TOP && state == PLAYER_CLIMB_UP) {
            atClimbTop = true;
            overlap = o;
        }
    }
    // Reaching the top plays the blocking climb-over and clears the ladder flags so this step's
    // transition cannot start climbing again.
    if (atClimbTop) {
        nextState = PLAYER_STAND_RIGHT;
        ClimbOverSequence(overlap);
        canClimbUp = canClimbDown = atClimbTop = false;
    }
}

bool ADVollo::AnimateState() {
    const ADVolloStateRow* row = ADVolloStateRowOf(state);
    if (row == nullptr) {
        return false;
    }
    // States marked Never or WithoutAdvance keep their animation frame; all others advance it one
    // frame each step.
    const bool advances = row->ready != ADReady::Never && row->ready != ADReady::WithoutAdvance;
    const bool goesOn = advances && character != nullptr && character->Advance();
    switch (row->ready) {
    case ADReady::Always:
        if (row->stepSound && goesOn) {
            PlayStepSound();
        }
        return true;
    case ADReady::WithoutAdvance:
        return true;
    case ADReady::AfterAnimation:
    case ADReady::WhileAnimation:
        // AfterAnimation moves to the row's next state once Advance returns false, WhileAnimation
        // while Advance still returns true; otherwise the state goes on unchanged.
        if (goesOn == (row->ready == ADReady::WhileAnimation)) {
            nextState = row->then;
            return true;
        }
        return false;
    case ADReady::UntilFalling:
        if (falling) {
            // The state is switched directly without entering it, so no new action or step is set
            // for it here.
            state = nextState = row->then;
        }
        return false;
    case ADReady::Never:
        return false;
    }
    return false;
}

void ADVollo::PlayStepSound() {
    const int32_t frame = character != nullptr ? character->CurrentFrame() : -1;
    // Only two walking frames make the step sound; stopping it first restarts the sound instead of
    // letting plays overlap.
    if ((frame == kStepSoundFrame1 || frame == kStepSoundFrame2) && context.soundSystem != nullptr) {
        context.soundSystem->Stop(stepSound);
        context.soundSystem->Play(stepSound, 100, false);
    }
}

void ADVollo::TakeContact(int32_t contact) {
    if (contact == CHARACTER_BOOK) {
        mode = MODE_BOOK;
    } else if (contact == CHARACTER_QUESTION) {
        mode = MODE_QUESTION;
    } else if (contact == CHARACTER_TRIGGER) {
        mode = MODE_TRIGGER;
    }
}

void ADVollo::Enter(int32_t n, double& newX, double& newY) {
    // The state is stored before the row checks, so a state without an action still becomes
    // current.
    state = n;
    const ADVolloStateRow* row = ADVolloStateRowOf(n);
    if (row == nullptr || row->action == kNoAction) {
        return;
    }
    // A falling figure takes the substitute state without its action or step, which changes only
    // on later steps.
    if (row->insteadWhen == ADInstead::WhenFalling && falling) {
        state = row->instead;
        return;
    }
    // A figure that is not falling lands in the substitute standing state and skips this state's
    // action and step.
    if (row->insteadWhen == ADInstead::UnlessFalling && !falling) {
        Land(row->instead);
        return;
    }
    int32_t action = row->action;
    // Standing states with an idle action use it when the last random choice in ReadInput said so,
    // with the pause sound.
    if (row->idleAction != kNoAction && idleAnim) {
        if (context.soundSystem != nullptr) {
            context.soundSystem->Play(pauseSound, 80, false);
        }
        action = row->idleAction;
    }
    SetAction(action);
    int32_t dx = 0, dy = 0;
    Point(dx, dy);
    // The step point is read after the action is set, so it belongs to the new action's current
    // frame.
    MoveByStep(row->step, dx, dy, newX, newY);
    if (row->jumps) {
        vy = -kJumpSpeed;
    }
}

void ADVollo::Continue(double& newX) {
    const ADVolloStateRow* row = ADVolloStateRowOf(state);
    if (row == nullptr) {
        return;
    }
    switch (row->continues) {
    case ADContinue::Nothing:
        break;
    case ADContinue::Jump:
        ContinueJump(*row, newX);
        break;
    case ADContinue::Fall:
        ContinueFall(*row, newX);
        break;
    case ADContinue::OffLadder:
        SetAction(FIGURE_CLIMB);
        break;
    case ADContinue::JumpUp:
        ContinueJumpUp(*row, newX);
        break;
    }
}

// The direction codes of the way a state faces ("ahead") and of the other way ("back").
namespace {
struct Ways {
    int32_t ahead, aheadUp, back, backUp;
};
// Groups the four direction codes relative to a state's facing, so jump and fall code can treat
// both facings alike.
Ways WaysOf(const ADVolloStateRow& row) {
    if (row.facing == ADFacing::Right) {
        return {DIR_RIGHT, DIR_RIGHT_UP, DIR_LEFT, DIR_LEFT_UP};
    }
    return {DIR_LEFT, DIR_LEFT_UP, DIR_RIGHT, DIR_RIGHT_UP};
}
int32_t MirrorAction(const ADVolloStateRow& row) {
    const ADVolloStateRow* mirror = ADVolloStateRowOf(row.mirror);
    return mirror != nullptr ? mirror->action : kNoAction;
}
} // namespace

// Sets the action and returns the horizontal part of its current step point.
int32_t ADVollo::ActionStep(int32_t action) {
    SetAction(action);
    int32_t dx = 0, dy = 0;
    Point(dx, dy);
    return dx;
}

void ADVollo::ContinueJump(const ADVolloStateRow& row, double& newX) {
    // Steering on, turning round in the air keeps the frame, no key drifts half a step.
    const Ways ways = WaysOf(row);
    if (input == ways.ahead || input == ways.aheadUp) {
        newX += ActionStep(row.action);
    } else if (input == ways.back || input == ways.backUp) {
        // The frame is saved and put back so the turned figure shows the same moment of the jump
        // in the mirrored action.
        const int32_t frame = character != nullptr ? character->CurrentFrame() : 0;
        const int32_t dx = ActionStep(MirrorAction(row));
        if (character != nullptr) {
            character->SetFrame(frame);
        }
        newX += dx;
        state = row.mirror;
    } else if (input == DIR_NONE) {
        // With no key the figure drifts half the action's step, rounded towards zero: a step of 9
        // gives 4.
        newX += ActionStep(row.action) / 2;
    }
}

void ADVollo::ContinueFall(const ADVolloStateRow& row, double& newX) {
    // Once the fall has stopped the figure lands in the row's substitute state instead of moving.
    if (!falling) {
        Land(row.instead);
        return;
    }
    // The action is set every step; it moves the figure only with the ahead key, while the back
    // key turns the figure and takes the mirrored action's step.
    const int32_t dx = ActionStep(row.action);
    const Ways ways = WaysOf(row);
    if (input == ways.ahead) {
        newX += dx;
    } else if (input == ways.back) {
        state = row.mirror;
        newX += ActionStep(MirrorAction(row));
    }
}

void ADVollo::ContinueJumpUp(const ADVolloStateRow& row, double& newX) {
    // Jumping straight up: the figure may turn and drift a few pixels a step.
    const Ways ways = WaysOf(row);
    // The drift follows the facing: +5 facing right, -5 facing left, and a turn moves the other
    // way.
    const int32_t drift = row.facing == ADFacing::Right ? kJumpUpDrift : -kJumpUpDrift;
    if (input == ways.ahead) {
        SetAction(row.action);
        newX += drift;
    } else if (input == ways.back) {
        state = row.mirror;
        SetAction(MirrorAction(row));
        newX -= drift;
    }
}

void ADVollo::Sweep(double& newX, double& newY) {
    // The size is read again because actions can have frames of different sizes.
    if (character != nullptr) {
        width = character->Width();
        height = character->Height();
    }
    const int32_t left = Trunc(newX);
    const int32_t right = Trunc(newX + width);
    const int32_t top = Trunc(newY);
    const int32_t bottom = Trunc(newY + height);
    // Every step starts off the ground; only a hit in SweepDown or a platform in StandOnPlatforms
    // sets it again.
    onGround = false;
    ADGround& ground = level.ground;
    for (int p = 0; p < ground.Count(); ++p) {
        ADGroundPolygon& polygon = *ground.At(p);
        // A rising figure passes through all ground.
        if (y <= newY) {
            SweepDown(polygon, left, right, newY);
        }
        SweepAcross(polygon, top, bottom, newX);
    }
}

void ADVollo::RideAlong(ADCharacterList* characters, double& newX, double& newY) const {
    const ADLevelCharacter* ride = characters != nullptr ? characters->At(rideIndex) : nullptr;
    if (ride == nullptr || !ride->platform || !ride->active) {
        return;
    }
    // The platform's movement since it was last stood on is added, so the figure travels with it.
    newX += ride->x - rideX;
    newY += ride->y - rideY;
}

void ADVollo::StandOnPlatforms(ADCharacterList* characters, double carriedY, double carriedFeet, double newX,
                               double& newY) {
    // The platform of the last step is remembered so the figure keeps standing on it even after
    // its own pose changed height.
    const int32_t rodeOn = rideIndex;
    rideIndex = -1;
    const ADVolloStateRow* row = ADVolloStateRowOf(state);
    // Rising (a jump) or on a ladder, the figure passes platforms as it passes ground of type 1.
    if (characters == nullptr || newY < carriedY || (row != nullptr && row->gravityFree)) {
        return;
    }
    // The feet: the middle third of the figure, as the ground's probes.
    const int32_t left = Trunc(newX);
    const int32_t right = Trunc(newX + width);
    // Figure from 100 to 160 gives feet from 120 to 140; a platform is skipped unless it overlaps
    // that span.
    const int32_t footLeft = left + (right - left) / 3;
    const int32_t footRight = right - (right - left) / 3;
    for (int i = 0; i < characters->Count(); ++i) {
        const ADLevelCharacter& c = *characters->At(i);
        if (!c.platform || !c.active || c.character == nullptr || footRight < c.x ||
            footLeft > c.x + c.width) {
            continue;
        }
        // Standing height puts the feet one pixel above the platform's top.
        const double standingY = c.y - height - 1;
        // Standing on it already (a pose of another height included), or the feet were at or above
        // its top and reach it now; another platform higher up holds first.
        const bool reaches = i == rodeOn || (carriedFeet <= c.y && newY >= standingY);
        // When several platforms qualify, the one with the highest top (smallest standingY) wins.
        if (reaches && (rideIndex < 0 || standingY < newY)) {
            newY = standingY;
            vy = 0;
            onGround = true;
            rideIndex = i;
            rideX = c.x;
            rideY = c.y;
        }
    }
    if (rideIndex >= 0 && rideIndex != rodeOn) {
        ADTrace("ride " + characters->At(rideIndex)->name);
    }
}

void ADVollo::SweepDown(ADGroundPolygon& polygon, int32_t left, int32_t right, double& newY) {
    // Checks each pixel row the feet pass from the old y down to the new one, so a fast fall
    // cannot skip a thin ground line.
    for (int32_t i = y; i < newY + 1; ++i) {
        // The probe is a horizontal line at the feet across the middle third of the figure.
        const Segment probe{left + (right - left) / 3, i + height, right - (right - left) / 3, i + height};
        const auto hit = polygon.polygon.FirstHit(probe);
        if (!hit) {
            continue;
        }
        switch (polygon.type) {
        case GROUND_PLATFORM:
            // Platforms are passed only while climbing down a ladder that allows it; otherwise a
            // downward move stops one pixel above the hit row.
            if (!(canClimbDown && state == PLAYER_CLIMB_DOWN) && y < newY) {
                vy = 0;
                onGround = true;
                newY = i - 1;
                // Setting the counter to the new y ends the loop, because the next row index is
                // newY + 1, which fails the loop test.
                i = Trunc(newY);
            }
            break;
        case GROUND_SOFT:
            vy = 0;
            onGround = false;
            // Soft ground stops the fall without ground contact and shows the dying action; no
            // energy is taken here.
            SetAction(FIGURE_DIE_LEFT);
            break;
        case GROUND_HARMFUL:
            vy = 0;
            // Harmful ground hurts on every row it is probed, but Hurt ignores calls while
            // recovering.
            Hurt(kHarmfulGroundHurt);
            break;
        case GROUND_SOLID:
            if (y < newY) {
                // Only the speed above fallHurt hurts: vy 25 with fallHurt 20 gives Hurt(5), which
                // is 15 energy.
                if (vy > fallHurt) {
                    if (context.soundSystem != nullptr) {
                        context.soundSystem->Play(hurtSound, 80, false);
                    }
                    Hurt(Trunc(vy - fallHurt));
                }
                vy = 0;
                onGround = true;
                // Unlike platforms, solid ground puts the feet one pixel above the hit point's y
                // instead of the probe row.
                newY = hit->y1 - height - 1;
                i = Trunc(newY);
            }
            break;
        case GROUND_END:
            mode = MODE_END;
            break;
        default:
            break;
        }
        // A jump that meets ground goes on as walking.
        if (nextState == PLAYER_JUMP_LEFT) {
            nextState = PLAYER_WALK_LEFT;
        } else if (nextState == PLAYER_JUMP_RIGHT) {
            nextState = PLAYER_WALK_RIGHT;
        }
    }
}

void ADVollo::SweepAcross(const ADGroundPolygon& polygon, int32_t top, int32_t bottom, double& newX) {
    // Moving left, every column the left edge passes is checked against walls, and a wall cancels
    // the horizontal move.
    if (x > newX) {
        for (int32_t k = x; k > newX; --k) {
            if (polygon.type == GROUND_WALL && polygon.polygon.FirstHit({k, top, k, bottom})) {
                newX = x;
            }
        }
        return;
    }
    // Moving right, the right edge is tested, and besides walls an exit wall or end ground sets
    // the mode for the next step.
    for (int32_t j = x; j < newX; ++j) {
        if (!polygon.polygon.FirstHit({j + width, top, j + width, bottom})) {
            continue;
        }
        if (polygon.type == GROUND_WALL) {
            newX = x;
        } else if (polygon.type == GROUND_EXIT_WALL) {
            mode = MODE_EXIT_WALL;
            SetAction(FIGURE_STAND_RIGHT);
        } else if (polygon.type == GROUND_END) {
            mode = MODE_END;
        }
    }
}

void ADVollo::MoveWithCamera(int32_t dx, int32_t dy) {
    ADSurface& camera = level.camera;
    int32_t nx = x + dx;
    // Near the left margin the camera scrolls back by the same amount if the figure is past 200;
    // closer to the world edge the camera stays and x is only clamped at 0.
    if (nx < camera.left + kCameraMargin) {
        if (nx >= kCameraMargin) {
            camera.Scroll(0, dx);
        } else if (nx < 0) {
            nx = 0;
        }
    } else if (nx > camera.right - kCameraMargin) {
        // On the right the camera follows until 200 pixels before the world's end; beyond that
        // only x is clamped to the world width.
        if (nx <= camera.worldWidth - kCameraMargin) {
            camera.Scroll(0, dx);
        } else if (nx > camera.worldWidth) {
            nx = camera.worldWidth;
        }
    }
    x = nx;
    y += dy;
}

void ADVollo::DrawPlayer() {
    if (character == nullptr) {
        return;
    }
    const ADSurface& camera = level.camera;
    // Drawing uses screen coordinates, the world position minus the camera's corner.
    const int32_t sx = x - camera.left;
    const int32_t sy = y - camera.top;
    character->SetPosition(1, sx, sy);
    // While recovering the figure is drawn on every other call, which makes it blink; the call on
    // which the recovery time runs out draws nothing.
    if (recovering) {
        if (ADGetTickCount() - hitTime > recoverTime) {
            recovering = false;
            return;
        }
        if (blinkHidden) {
            blinkHidden = false;
            return;
        }
        blinkHidden = true;
    }
    character->DrawAt(context.screen, sx, sy);
}

void ADVollo::Hurt(int32_t amount) {
    if (context.user == nullptr || recovering) {
        return;
    }
    // Energy falls by three times the amount: Hurt(5) takes 15 of 100.
    energy -= 3 * amount;
    if (energy > 0) {
        recovering = true;
        blinkHidden = false;
        // Each hit that leaves energy gives two seconds in which further hurt is ignored.
        recoverTime = 2000;
        hitTime = ADGetTickCount();
        return;
    }
    context.user->lives -= 1;
    // A lost life refills energy; the mode makes the next Step play the dying sequence.
    energy = maxEnergy;
    mode = context.user->lives > 0 ? MODE_LIFE_LOST : MODE_LAST_LIFE_LOST;
}

void ADVollo::Hit(int32_t loss, int32_t kick) {
    if (context.user == nullptr || recovering) {
        return;
    }
    // Unlike Hurt, the loss is taken as given, not tripled.
    energy -= loss;
    if (energy <= 0) {
        context.user->lives -= 1;
        mode = context.user->lives > 0 ? MODE_LIFE_LOST : MODE_LAST_LIFE_LOST;
        return;
    }
    // The kick pushes the figure in the way it faces, through MoveWithCamera so the view follows
    // and the world clamps it.
    if (FacesRight()) {
        MoveWithCamera(kick, 0);
    } else if (FacesLeft()) {
        MoveWithCamera(-kick, 0);
    }
    recovering = true;
    blinkHidden = false;
    recoverTime = 2000;
    hitTime = ADGetTickCount();
}

void ADVollo::Land(int32_t standing) {
    // A fall that ended: the figure stands in its standing pose, not frozen in the falling one.
    state = standing;
    const ADVolloStateRow* row = ADVolloStateRowOf(standing);
    if (row != nullptr && row->action != kNoAction) {
        SetAction(row->action);
    }
}

void ADVollo::Respawn() {
    // A reached flag wins over the settings' start position.
    x = checkpoint > 0 ? respawnX : startX;
    y = checkpoint > 0 ? respawnY : startY;
    if (character != nullptr) {
        width = character->Width();
        height = character->Height();
    }
    state = nextState = PLAYER_STAND_RIGHT;
    SetAction(FIGURE_STAND_RIGHT);
    ResetRun();
    level.camera.ResetView();
    stepStartY = y;
    // A flag further on: the camera shows the figure with its margin before it.
    if (checkpoint > 0 && x > kCameraMargin) {
        level.camera.Scroll(0, x - kCameraMargin);
    }
}

void ADVollo::StandAt(int32_t atX) {
    x = atX;
    const std::optional<int32_t> floor = level.ground.FloorAt(atX + width / 2);
    // Without ground below the figure's middle it takes the settings' start height.
    y = floor ? *floor - height - kComeBackDrop : startY;
    state = nextState = PLAYER_STAND_RIGHT;
    SetAction(FIGURE_STAND_RIGHT);
    ResetRun();
    stepStartY = y;
    level.camera.ResetView();
    if (x > kCameraMargin) {
        level.camera.Scroll(0, x - kCameraMargin);
    }
}

void ADVollo::ReachCheckpoint(int32_t number, int32_t footX, int32_t footY) {
    checkpoint = number;
    respawnX = footX - width / 2;
    // Flag foot at (500, 380) with a figure 40 wide and 60 high gives a respawn point of (480,
    // 296).
    respawnY = footY - height - kComeBackDrop;
    ADTrace("checkpoint " + std::to_string(number));
}

bool ADVollo::LandsOn(int32_t top, int32_t characterHeight) const {
    // A landing needs the figure to have moved down this step and to have started with its feet at
    // or above the character's vertical middle.
    return y > stepStartY && stepStartY + height <= top + characterHeight / 2;
}

void ADVollo::Stomp(int32_t characterPoints) {
    // Points only grow when a user is present.
    if (context.user != nullptr) {
        points += characterPoints;
    }
    if (context.soundSystem != nullptr) {
        context.soundSystem->Play(stompSound, 100, false);
    }
    // The bounce starts upward again; SweepDown's ground contact is cleared until the next
    // landing.
    vy = -kStompBounce;
    onGround = false;
}

void ADVollo::ShowComeBackMessage(bool fell) {
    // The text key follows whether the figure fell out or lost a life, and whether a flag was
    // reached.
    const char* name = fell ? (checkpoint > 0 ? "LevelFellFlag" : "LevelFellStart")
                            : (checkpoint > 0 ? "LevelLifeFlag" : "LevelLifeStart");
    level.camera.overlay.ShowMessage(context.Text(name), kComeBackMessageMs);
}

void ADVollo::ResetRun() {
    vy = 0;
    rideIndex = -1;
    onGround = false;
    lastStepTime = 0;
    canClimbUp = canClimbDown = false;
    // A new run starts as recovering with hitTime 0, so hurt and hits are ignored until the tick
    // count passes recoverTime.
    recovering = true;
    blinkHidden = false;
    recoverTime = 2000;
    hitTime = 0;
    energy = maxEnergy = 100;
    mode = MODE_PLAYING;
}

void ADVollo::Draw() {
    level.DrawLevelFrame(true);
}

void ADVollo::EndSequence() {
    ADSleep(500);
    SetAction(FIGURE_WALK_RIGHT);
    Draw();
    if (ADBaseUser* user = context.user) {
        // The energy total counts every remaining life as full: energy 70 with 3 lives gives 70 +
        // 2 * 100 = 270.
        user->score = points;
        user->energyTotal = energy + (user->lives - 1) * maxEnergy;
    }
    const int32_t x0 = x;
    // The figure walks out for at most 640 pixels or 200 frames, whichever comes first.
    for (int n = 0; n < kMaxSequenceFrames && x - x0 <= 640; ++n) {
        int32_t dx = 0, dy = 0;
        if (character != nullptr) {
            character->Advance();
        }
        Point(dx, dy);
        x += dx;
        ADSleep(40);
        Draw();
    }
}

void ADVollo::FallOutSequence() {
    Draw();
    const int32_t y0 = y;
    // The figure drops 10 pixels a frame until 481 pixels are passed: 49 frames, about two
    // seconds, unless the 200-frame limit comes first.
    for (int n = 0; n < kMaxSequenceFrames && y - y0 < 481; ++n) {
        if (character != nullptr) {
            character->Advance();
        }
        y += 10;
        ADSleep(40);
        Draw();
    }
}

void ADVollo::DyingSequence() {
    ADSleep(1000);
    // The dying action follows the facing; anything not facing left dies facing right.
    SetAction(FacesLeft() ? FIGURE_DIE_LEFT : FIGURE_DIE_RIGHT);
    if (character != nullptr) {
        character->Advance();
    }
    for (int n = 0; n < kMaxSequenceFrames; ++n) {
        Draw();
        // The loop ends when Advance returns false or after 200 frames, so an animation that never
        // reports false cannot block forever.
        if (character == nullptr || !character->Advance()) {
            break;
        }
        ADSleep(50);
    }
    ADSleep(500);
}

void ADVollo::ClimbOverSequence(int32_t overlap) {
    SetAction(FIGURE_CLIMB_OVER);
    Draw();
    for (int32_t i = 0; i < 10; ++i) {
        if (character != nullptr) {
            character->SetFrame(i);
        }
        ADSleep(40);
        // overlap / 10 is integer division, so adding 0.5 before truncating changes nothing:
        // overlap 35 lifts 3 pixels a frame, 30 in all.
        y -= Trunc(overlap / 10 + 0.5);
        Draw();
    }
    SetAction(FIGURE_STAND_LEFT);
    Draw();
}

// Edit messages are ignored unless editing is on.
void ADVollo::HandleEdit(int32_t code, int32_t param1, ADEditRecord record) {
    if (!editing) {
        return;
    }
    // One record serves both directions: the get message fills the record from the settings, the
    // set message copies it into them.
    if ((code == EDIT_GET_PLAYER || code == EDIT_SET_PLAYER) && !record.Empty()) {
        const bool fill = code == EDIT_GET_PLAYER;
        ADEditPlayer& settings = record.Player();
        ADEditRecord::Exchange(fill, settings.startX, startX);
        ADEditRecord::Exchange(fill, settings.startY, startY);
        ADEditRecord::Exchange(fill, settings.jumpPower, jumpPower);
        ADEditRecord::Exchange(fill, settings.gravityPower, gravityPower);
        ADEditRecord::Exchange(fill, settings.fallHurt, fallHurt);
        return;
    }
    // Every other edit code goes to the logic rectangles.
    logicRects.HandleEdit(code, param1, record);
}
