#include "ADVollo.h"

#include <cmath>
#include <random>

#include "ADBaseCharacter.h"
#include "ADBaseSound.h"
#include "ADBaseUsers.h"
#include "ADCharacterList.h"
#include "ADKeyState.h"
#include "ADLevel.h"
#include "ADLevelContext.h"
#include "ADTicks.h"
#include "ADVolloTransitions.h"

namespace {
constexpr double kStepSeconds = 0.04;
constexpr double kJumpSpeed = 15;
// The camera follows when the figure comes this close to a view edge.
constexpr int32_t kCameraMargin = 200;
// The floor no figure falls through.
constexpr int32_t kFloor = 400;
// Sequences that wait for an animation to wrap give up after this many frames.
constexpr int kMaxSequenceFrames = 200;

bool In(int32_t value, std::initializer_list<int32_t> set) {
    for (int32_t v : set) {
        if (v == value) {
            return true;
        }
    }
    return false;
}

int32_t Trunc(double v) {
    if (!(v > -2147483648.0 && v < 2147483647.0)) {
        return v > 0 ? INT32_MAX : INT32_MIN;
    }
    return static_cast<int32_t>(std::trunc(v));
}

uint32_t IdleRandom() {
    static std::minstd_rand generator(4711);
    return static_cast<uint32_t>(generator());
}
} // namespace

ADVollo::ADVollo(const ADLevelContext& context, ADLevel& level) : context(context), level(level) {
    points = context.user != nullptr ? context.user->score : 0;
}

ADVollo::~ADVollo() {
    if (character != nullptr) {
        context.GiveBack(HM_RETURN_BY_TYPE, character);
    }
}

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
    if (character != nullptr) {
        context.GiveBack(HM_RETURN_BY_TYPE, character);
    }
    character = static_cast<ADBaseCharacter*>(context.ObtainByType(TYPE_CHARACTER));
    if (character == nullptr) {
        return;
    }
    const bool guda = context.user != nullptr && context.user->isGuda != 0;
    const std::string file = context.levelDir + (guda ? characterFileGuda : characterFile);
    if (!character->Load(context.imageCache, file, context.levelDir, context.fileSystem,
                         context.soundSystem)) {
        return;
    }
    x = startX;
    y = startY;
    state = 1;
    nextState = 28;
    SetAction(11);
    width = character->Width();
    height = character->Height();
    ResetRun();
    if (ADBaseSound* sound = context.soundSystem) {
        stepSound = sound->SoundId("Step", 100);
        hurtSound = sound->SoundId("VolloHurt", 100);
        pauseSound = sound->SoundId("VolloPause", 80);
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
    return In(state, {1, 11, 12, 15, 17, 20, 27, 28, 115, 119, 120, 220, 420});
}

bool ADVollo::FacesLeft() const {
    return In(state, {2, 10, 13, 14, 16, 18, 19, 26, 29, 114, 320});
}

int32_t ADVollo::ReadDirection() {
    const bool left = ADIsKeyDown(VK_LEFT);
    const bool right = ADIsKeyDown(VK_RIGHT);
    const bool up = ADIsKeyDown(VK_UP);
    const bool down = ADIsKeyDown(VK_DOWN);
    if (left) {
        return up ? 1 : down ? 2 : 3;
    }
    if (right) {
        return up ? 4 : down ? 5 : 6;
    }
    return up ? 7 : down ? 8 : 0;
}

void ADVollo::ReadInput() {
    input = ReadDirection();
    if (input == 0) {
        if (++idleSteps > 25) {
            idleAnim = IdleRandom() % 3 == 2;
            idleSteps = 0;
        }
    } else {
        idleSteps = 0;
    }
}

int32_t ADVollo::Step(ADCharacterList* characters) {
    const uint32_t now = ADGetTickCount();
    if (lastStepTime != 0 && now - lastStepTime < kStepMs) {
        return 0;
    }
    lastStepTime = now;
    switch (mode) {
    case MODE_PLAYING:
        ReadInput();
        if (ADIsKeyDown(VK_ESCAPE)) {
            return 98;
        }
        Update(characters);
        Draw();
        return 0;
    case MODE_END:
        EndSequence();
        return 99;
    case MODE_LIFE_LOST:
        DyingSequence();
        Respawn();
        mode = MODE_PLAYING;
        return 0;
    case MODE_LAST_LIFE_LOST:
        DyingSequence();
        mode = MODE_PLAYING;
        return -99;
    case MODE_PIT:
        FallOutSequence();
        Respawn();
        mode = MODE_PLAYING;
        return 0;
    case MODE_EXIT_WALL:
        ADSleep(4000);
        return 99;
    case MODE_BOOK:
    case MODE_QUESTION:
    case MODE_TRIGGER: {
        const int32_t result = mode;
        mode = MODE_PLAYING;
        return result;
    }
    default:
        return 0;
    }
}

void ADVollo::Update(ADCharacterList* characters) {
    // 1. Logic rectangles.
    canClimbUp = canClimbDown = atClimbTop = false;
    int32_t overlap = 0;
    {
        const int32_t cx = x + width / 2;
        const int32_t l = cx - width / 4;
        const int32_t r = cx + width / 4;
        for (int i = 0;; ++i) {
            int32_t o = 0;
            const int32_t type = logicRects.Touch(i, l, y, r, y + height, o);
            if (type == ADLogicRects::kNoRect) {
                break;
            }
            if (type == 1) {
                canClimbUp = true;
            } else if (type == 2) {
                canClimbDown = true;
            } else if (type == 3 && state == 120) {
                atClimbTop = true;
                overlap = o;
            }
        }
    }
    if (atClimbTop) {
        nextState = 1;
        ClimbOverSequence(overlap);
        canClimbUp = canClimbDown = atClimbTop = false;
    }

    // 2. The current state's animation.
    double newX = x;
    double newY = y;
    bool ready = false;
    const bool goesOn = In(state, {1,   2,  19, 20, 26, 27, 28, 29, 119, 120, 220,
                                   320, 12, 13, 14, 15, 16, 17, 80, 81,  114, 115}) &&
                        character != nullptr && character->Advance();
    switch (state) {
    case 1:
    case 2:
    case 19:
    case 20:
    case 26:
    case 27:
    case 28:
    case 29:
    case 119:
    case 120:
    case 220:
    case 320:
        ready = true;
        break;
    case 12:
    case 13:
        ready = true;
        if (goesOn && character != nullptr &&
            (character->CurrentFrame() == 1 || character->CurrentFrame() == 7) &&
            context.soundSystem != nullptr) {
            context.soundSystem->Stop(stepSound);
            context.soundSystem->Play(stepSound, 100, false);
        }
        break;
    case 14:
    case 15:
    case 16:
    case 17:
        if (!goesOn) {
            ready = true;
            nextState = state == 14 ? 2 : state == 15 ? 1 : state == 16 ? 13 : 12;
        }
        break;
    case 80:
    case 81:
        if (goesOn) {
            ready = true;
            nextState = 1;
        }
        break;
    case 114:
    case 115:
        if (falling) {
            state = nextState = state == 114 ? 29 : 28;
        }
        break;
    case 420:
        ready = true;
        break;
    default:
        break;
    }

    // 3 - 5. Transition or continuation.
    if (ready) {
        bool addStep = false;
        const int32_t n =
            ADVolloTransition(state, input, {canClimbUp, canClimbDown, onGround, falling}, addStep);
        if (addStep) {
            int32_t dx, dy;
            Point(dx, dy);
            newX += dx;
        }
        if (n != kKeepState) {
            nextState = n;
        }
        Enter(nextState, newX, newY);
    } else {
        Continue(newX);
    }

    // 6. Gravity.
    if (!In(state, {20, 120, 220, 320, 420}) && !onGround) {
        vy += gravityPower * kStepSeconds;
        newY += vy;
    }

    // 7, 8. The ground.
    Sweep(newX, newY);

    // 9. The floor.
    if (y + height > kFloor) {
        y = kFloor - 1 - height;
        newY = y;
        onGround = true;
        vy = 0;
    }

    // 10 - 13.
    MoveWithCamera(Trunc(newX - x), Trunc(newY - y));
    if (character != nullptr) {
        character->SetPosition(1, x, y);
    }
    if (characters != nullptr) {
        characters->ActivateNear(*this);
        const int32_t contact = characters->Contact(*this);
        if (contact == 150) {
            mode = MODE_BOOK;
        } else if (contact == 160) {
            mode = MODE_QUESTION;
        } else if (contact == 170) {
            mode = MODE_TRIGGER;
        }
    }
    falling = vy > 0.5;
}

void ADVollo::Enter(int32_t n, double& newX, double& newY) {
    int32_t dx = 0, dy = 0;
    const auto act = [&](int32_t action) {
        SetAction(action);
        Point(dx, dy);
    };
    switch (n) {
    case 1:
    case 2:
        if (falling) {
            n = n == 1 ? 28 : 29;
        } else if (idleAnim) {
            if (context.soundSystem != nullptr) {
                context.soundSystem->Play(pauseSound, 80, false);
            }
            act(n == 1 ? 9 : 10);
        } else {
            act(n == 1 ? 0 : 1);
        }
        break;
    case 12:
    case 13:
        if (falling) {
            n = n == 12 ? 28 : 29;
        } else {
            act(n == 12 ? 2 : 3);
            newX += dx;
        }
        break;
    case 14:
    case 15:
        act(n == 14 ? 6 : 5);
        newX += dx;
        vy = -kJumpSpeed;
        break;
    case 16:
    case 17:
        act(n == 16 ? 6 : 5);
        newX += dx + dx / 2;
        vy = -kJumpSpeed;
        break;
    case 114:
    case 115:
        act(n == 114 ? 1 : 0);
        vy = -kJumpSpeed;
        break;
    case 19:
        act(14);
        break;
    case 119:
        act(13);
        break;
    case 26:
        act(16);
        newX += dx;
        break;
    case 27:
        act(15);
        newX += dx;
        break;
    case 20:
        act(4);
        newY += dy;
        break;
    case 120:
        act(4);
        newY -= dy;
        break;
    case 220:
        act(4);
        newX += dx;
        break;
    case 320:
        act(4);
        newX -= dx;
        break;
    case 420:
        act(4);
        break;
    case 28:
    case 29:
        if (falling) {
            act(n == 28 ? 11 : 12);
        } else {
            n = n == 28 ? 1 : 2;
        }
        break;
    default:
        break;
    }
    state = n;
}

void ADVollo::Continue(double& newX) {
    int32_t dx = 0, dy = 0;
    const auto act = [&](int32_t action) {
        SetAction(action);
        Point(dx, dy);
    };
    // Every pair of states below is one rule for the two facings: "ahead" is the direction code of
    // the way the state faces, "back" the other way.
    const bool right = state == 15 || state == 17 || state == 28 || state == 115;
    const int32_t ahead = right ? 6 : 3;
    const int32_t back = right ? 3 : 6;
    const bool aheadUp = input == ahead || input == (right ? 4 : 1);
    const bool backUp = input == back || input == (right ? 1 : 4);
    switch (state) {
    case 14:
    case 15:
    case 16:
    case 17: {
        // Jumping: steering on, turning round in the air keeps the frame, no key drifts half a step.
        const int32_t jumpAction = right ? 5 : 6;
        if (aheadUp) {
            act(jumpAction);
            newX += dx;
        } else if (backUp) {
            const int32_t frame = character != nullptr ? character->CurrentFrame() : 0;
            act(right ? 6 : 5);
            if (character != nullptr) {
                character->SetFrame(frame);
            }
            newX += dx;
            state = state + (right ? -1 : 1);
        } else if (input == 0) {
            act(jumpAction);
            newX += dx / 2;
        }
        break;
    }
    case 28:
    case 29:
        if (!falling) {
            state = right ? 1 : 2;
            break;
        }
        act(right ? 11 : 12);
        if (input == ahead) {
            newX += dx;
        } else if (input == back) {
            state = right ? 29 : 28;
            act(right ? 12 : 11);
            newX += dx;
        }
        break;
    case 80:
    case 81:
        act(4);
        break;
    case 114:
    case 115:
        // Jumping straight up: the figure may turn and drift 5 pixels a step.
        if (input == ahead) {
            act(right ? 0 : 1);
            newX += right ? 5 : -5;
        } else if (input == back) {
            state = right ? 114 : 115;
            act(right ? 1 : 0);
            newX += right ? -5 : 5;
        }
        break;
    default:
        break;
    }
}

void ADVollo::Sweep(double& newX, double& newY) {
    if (character != nullptr) {
        width = character->Width();
        height = character->Height();
    }
    const int32_t L = Trunc(newX);
    const int32_t R = Trunc(newX + width);
    const int32_t T = Trunc(newY);
    const int32_t B = Trunc(newY + height);
    onGround = false;
    ADGround& ground = level.ground;
    for (int p = 0; p < ground.Count(); ++p) {
        ADGroundPolygon& polygon = *ground.At(p);
        if (y <= newY) {
            for (int32_t i = y; i < newY + 1; ++i) {
                const Segment probe{L + (R - L) / 3, i + height, R - (R - L) / 3, i + height};
                const auto hit = polygon.polygon.FirstHit(probe);
                if (!hit) {
                    continue;
                }
                switch (polygon.type) {
                case GROUND_PLATFORM:
                    if (!(canClimbDown && state == 20) && y < newY) {
                        vy = 0;
                        onGround = true;
                        newY = i - 1;
                        i = Trunc(newY);
                    }
                    break;
                case GROUND_SOFT:
                    vy = 0;
                    onGround = false;
                    SetAction(8);
                    break;
                case GROUND_HARMFUL:
                    vy = 0;
                    Hurt(5);
                    break;
                case GROUND_SOLID:
                    if (y < newY) {
                        if (vy > fallHurt) {
                            if (context.soundSystem != nullptr) {
                                context.soundSystem->Play(hurtSound, 80, false);
                            }
                            Hurt(Trunc(vy - fallHurt));
                        }
                        vy = 0;
                        onGround = true;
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
                if (nextState == 14) {
                    nextState = 13;
                } else if (nextState == 15) {
                    nextState = 12;
                }
            }
        }
        if (x > newX) {
            for (int32_t k = x; k > newX; --k) {
                if (polygon.type == GROUND_WALL && polygon.polygon.FirstHit({k, T, k, B})) {
                    newX = x;
                }
            }
        } else {
            for (int32_t j = x; j < newX; ++j) {
                if (!polygon.polygon.FirstHit({j + width, T, j + width, B})) {
                    continue;
                }
                if (polygon.type == GROUND_WALL) {
                    newX = x;
                } else if (polygon.type == GROUND_EXIT_WALL) {
                    mode = MODE_EXIT_WALL;
                    SetAction(0);
                } else if (polygon.type == GROUND_END) {
                    mode = MODE_END;
                }
            }
        }
    }
}

void ADVollo::MoveWithCamera(int32_t dx, int32_t dy) {
    ADSurface& camera = level.camera;
    int32_t nx = x + dx;
    if (nx < camera.left + kCameraMargin) {
        if (nx >= kCameraMargin) {
            camera.Scroll(0, dx);
        } else if (nx < 0) {
            nx = 0;
        }
    } else if (nx > camera.right - kCameraMargin) {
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
    const int32_t sx = x - camera.left;
    const int32_t sy = y - camera.top;
    character->SetPosition(1, sx, sy);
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
    energy -= 3 * amount;
    if (energy > 0) {
        recovering = true;
        blinkHidden = false;
        recoverTime = 2000;
        hitTime = ADGetTickCount();
        return;
    }
    context.user->lives -= 1;
    energy = maxEnergy;
    mode = context.user->lives > 0 ? MODE_LIFE_LOST : MODE_LAST_LIFE_LOST;
}

void ADVollo::Hit(int32_t loss, int32_t kick) {
    if (context.user == nullptr || recovering) {
        return;
    }
    energy -= loss;
    if (energy <= 0) {
        context.user->lives -= 1;
        mode = context.user->lives > 0 ? MODE_LIFE_LOST : MODE_LAST_LIFE_LOST;
        return;
    }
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

void ADVollo::Respawn() {
    x = startX;
    y = startY;
    if (character != nullptr) {
        width = character->Width();
        height = character->Height();
    }
    state = nextState = 1;
    SetAction(0);
    ResetRun();
    level.camera.ResetView();
}

void ADVollo::ResetRun() {
    vy = 0;
    onGround = false;
    lastStepTime = 0;
    canClimbUp = canClimbDown = false;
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
    SetAction(2);
    Draw();
    if (ADBaseUser* user = context.user) {
        user->score = points;
        user->energyTotal = energy + (user->lives - 1) * maxEnergy;
    }
    const int32_t x0 = x;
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
    SetAction(FacesLeft() ? 8 : 7);
    if (character != nullptr) {
        character->Advance();
    }
    for (int n = 0; n < kMaxSequenceFrames; ++n) {
        Draw();
        if (character == nullptr || !character->Advance()) {
            break;
        }
        ADSleep(50);
    }
    ADSleep(500);
}

void ADVollo::ClimbOverSequence(int32_t overlap) {
    SetAction(17);
    Draw();
    for (int32_t i = 0; i < 10; ++i) {
        if (character != nullptr) {
            character->SetFrame(i);
        }
        ADSleep(40);
        y -= Trunc(overlap / 10 + 0.5);
        Draw();
    }
    SetAction(1);
    Draw();
}

void ADVollo::HandleEdit(int32_t code, int32_t param1, void* record) {
    if (!editing) {
        return;
    }
    if ((code == 10031 || code == 10032) && record != nullptr) {
        auto* five = static_cast<int32_t*>(record);
        int32_t* fields[5] = {&startX, &startY, &jumpPower, &gravityPower, &fallHurt};
        for (int i = 0; i < 5; ++i) {
            if (code == 10031) {
                five[i] = *fields[i];
            } else {
                *fields[i] = five[i];
            }
        }
        return;
    }
    logicRects.HandleEdit(code, param1, record);
}
