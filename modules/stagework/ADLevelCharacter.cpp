#include "ADLevelCharacter.h"

#include <random>

#include "ADBaseCharacter.h"
#include "ADLevelContext.h"

namespace {
const char* const kStateKeys[7] = {"StateWaiting",  "StateDisappear", "StateCollision", "StateMoveUp",
                                   "StateMoveDown", "StateMoveLeft",  "StateMoveRight"};

// The jitter of move type 9: one uniform generator for every character of the process.
uint32_t NextRandom() {
    static std::minstd_rand generator(20261212);
    return static_cast<uint32_t>(generator());
}
} // namespace

ADLevelCharacter::~ADLevelCharacter() {
    if (character != nullptr) {
        context.GiveBack(HM_RETURN_BY_TYPE, character);
    }
}

void ADLevelCharacter::Make(const std::string& newName, const std::string& newFile, int32_t newCharId,
                            int32_t newX, int32_t newY) {
    name = newName;
    file = newFile;
    charId = newCharId;
    x = homeX = newX;
    y = homeY = newY;
    character = static_cast<ADBaseCharacter*>(context.ObtainByType(TYPE_CHARACTER));
    if (character == nullptr || !character->Load(context.imageCache, file, context.levelDir,
                                                 context.fileSystem, context.soundSystem)) {
        active = false;
        return;
    }
    character->Advance();
    character->SetAction(stateActions[STATE_WAITING]);
    width = character->Width();
    height = character->Height();
    active = true;
    type = 10;
    energyLoss = 10;
    moveType = 0;
    perimeter = {-100, -100, 100, 100};
    absPerimeter = {x - 100, y - 100, x + width + 100, y + height + 100};
    moveBound = {-50, -50, 50, 50};
    absMoveBound = {x - 50, y - 50, x + width + 50, y + height + 50};
    speedX = speedY = 0;
    activated = handled = touching = false;
    state = 0;
}

void ADLevelCharacter::ReadKeys(const std::string& s, const ADIniTable& ini) {
    const auto read = [&](const char* key, int32_t& value) { value = ini.ReadInteger(s, key, value); };
    read("Type", type);
    read("EnergyLoss", energyLoss);
    read("MoveType", moveType);
    read("SpeedX", speedX);
    read("SpeedY", speedY);
    read("Kickback", kickback);
    loop = ini.ReadInteger(s, "Loop", loop ? 1 : 0) != 0;
    read("Perimeter.left", perimeter.left);
    read("Perimeter.top", perimeter.top);
    read("Perimeter.right", perimeter.right);
    read("Perimeter.bottom", perimeter.bottom);
    read("MoveBound.left", moveBound.left);
    read("MoveBound.top", moveBound.top);
    read("MoveBound.right", moveBound.right);
    read("MoveBound.bottom", moveBound.bottom);
    read("Points", points);
    for (int i = 0; i < 7; ++i) {
        read(kStateKeys[i], stateActions[static_cast<size_t>(i)]);
    }
    read("Pause", pause);
    read("AnimDelay", animDelay);
    read("StartFrame", startFrame);
}

void ADLevelCharacter::WriteKeys(const std::string& s, ADIniTable& ini) const {
    ini.WriteInteger(s, "CharID", charId);
    ini.WriteString(s, "FileName", file);
    const std::pair<const char*, int32_t> values[] = {
        {"X", x},
        {"Y", y},
        {"Type", type},
        {"EnergyLoss", energyLoss},
        {"MoveType", moveType},
        {"SpeedX", speedX},
        {"SpeedY", speedY},
        {"Kickback", kickback},
        {"Loop", loop ? 1 : 0},
        {"Perimeter.left", perimeter.left},
        {"Perimeter.top", perimeter.top},
        {"Perimeter.right", perimeter.right},
        {"Perimeter.bottom", perimeter.bottom},
        {"MoveBound.left", moveBound.left},
        {"MoveBound.top", moveBound.top},
        {"MoveBound.right", moveBound.right},
        {"MoveBound.bottom", moveBound.bottom},
        {"Points", points},
    };
    for (const auto& [key, value] : values) {
        ini.WriteInteger(s, key, value);
    }
    for (int i = 0; i < 7; ++i) {
        ini.WriteInteger(s, kStateKeys[i], stateActions[static_cast<size_t>(i)]);
    }
    ini.WriteInteger(s, "Pause", pause);
    ini.WriteInteger(s, "AnimDelay", animDelay);
    ini.WriteInteger(s, "StartFrame", startFrame);
}

ADLevelCharacter* ADLevelCharacter::Copy() const {
    auto* copy = new ADLevelCharacter(context);
    copy->stateActions = stateActions;
    copy->Make(name, file, charId, x, y);
    copy->type = type;
    copy->energyLoss = energyLoss;
    copy->moveType = moveType;
    copy->perimeter = perimeter;
    copy->moveBound = moveBound;
    copy->speedX = speedX;
    copy->speedY = speedY;
    copy->kickback = kickback;
    copy->loop = loop;
    copy->spare = spare;
    copy->points = points;
    copy->pause = pause;
    copy->animDelay = animDelay;
    copy->startFrame = startFrame;
    copy->PlaceBounds();
    return copy;
}

void ADLevelCharacter::PlaceBounds() {
    RefreshPerimeter();
    absMoveBound = {moveBound.left + x, moveBound.top + y, moveBound.right + x, moveBound.bottom + y};
}

void ADLevelCharacter::RefreshPerimeter() {
    absPerimeter = {perimeter.left + x, perimeter.top + y, perimeter.right + x, perimeter.bottom + y};
}

void ADLevelCharacter::Show(int action) {
    const int32_t number = stateActions[static_cast<size_t>(action)];
    if (character != nullptr && character->Action() != number) {
        character->SetAction(number);
    }
}

bool ADLevelCharacter::Advance() {
    return character != nullptr && character->Advance();
}

void ADLevelCharacter::Wait() {
    Show(STATE_WAITING);
    if (!Advance()) {
        phase = 1;
    }
}

bool ADLevelCharacter::OutX() const {
    return x < absMoveBound.left || x > absMoveBound.right - width;
}

bool ADLevelCharacter::OutY() const {
    return y < absMoveBound.top || y > absMoveBound.bottom - height;
}

void ADLevelCharacter::Step() {
    if (character == nullptr) {
        return;
    }
    width = character->Width();
    height = character->Height();
    switch (state) {
    case 0:
        Show(STATE_WAITING);
        if (!activated) {
            return;
        }
        if (!Advance()) {
            state = 1;
        }
        break;
    case 1:
        Show(STATE_WAITING);
        if (!Advance()) {
            state = 2;
        }
        break;
    case 2:
        Move();
        break;
    case 900:
        if (character->Action() != stateActions[STATE_COLLISION]) {
            Show(STATE_COLLISION);
            state = 901;
            y -= 4;
        }
        break;
    case 901:
        y -= 4;
        if (!Advance()) {
            active = false;
            state = -1;
        }
        break;
    case 950:
        Show(STATE_COLLISION);
        state = 951;
        break;
    case 951:
    case 1000:
        if (!Advance()) {
            active = false;
            state = -1;
        }
        break;
    case 999:
        Show(STATE_DISAPPEAR);
        state = 1000;
        break;
    case 1200:
        Advance();
        break;
    default:
        break;
    }
    RefreshPerimeter();
}

void ADLevelCharacter::Move() {
    // Out of the bound and "disappearing" phases are shared by the walkers (1, 2).
    const auto disappearThenReturn = [&](bool horizontal) {
        if (phase == 2) {
            if (!Advance()) {
                phase = 3;
            }
        } else if (phase == 3) {
            (horizontal ? x : y) = horizontal ? homeX : homeY;
            phase = 0;
        }
    };
    switch (moveType) {
    case 0:
        Show(STATE_WAITING);
        if (!Advance()) {
            phase = 0;
        }
        break;
    case 1:
    case 2: {
        const bool horizontal = moveType == 1;
        if (phase == 0) {
            if (!horizontal) {
                phase = 1;
            }
            Wait();
        } else if (phase == 1) {
            (horizontal ? x : y) += horizontal ? speedX : speedY;
            if (horizontal ? OutX() : OutY()) {
                phase = 2;
                Show(STATE_DISAPPEAR);
            } else {
                Show(horizontal ? STATE_MOVE_RIGHT : STATE_MOVE_DOWN);
                Advance();
            }
        } else {
            disappearThenReturn(horizontal);
        }
        break;
    }
    case 3:
        if (phase == 0) {
            phase = 1;
            Wait();
        } else if (phase == 1) {
            x += speedX;
            if (x > absMoveBound.right - width) {
                phase = 2;
            } else {
                Show(STATE_MOVE_RIGHT);
                Advance();
            }
        } else if (phase == 2) {
            x -= speedX;
            if (x < absMoveBound.left) {
                phase = 1;
            } else {
                Show(STATE_MOVE_LEFT);
                Advance();
            }
        }
        break;
    case 4:
    case 10:
        if (phase == 0) {
            Wait();
        } else if (phase == 1) {
            y += speedY;
            if (y > absMoveBound.bottom - height) {
                phase = 2;
            } else {
                Show(STATE_MOVE_DOWN);
                Advance();
            }
        } else if (phase == 2) {
            y -= speedY;
            if (y < absMoveBound.top) {
                if (moveType == 10) {
                    state = 1200;
                    phase = 1;
                    character->SetAction(stateActions[STATE_WAITING]);
                } else {
                    phase = 1;
                }
            } else {
                Show(STATE_MOVE_UP);
                Advance();
            }
        }
        break;
    case 5:
    case 6: {
        const bool horizontal = moveType == 5;
        if (phase == 0) {
            phase = 1;
            Wait();
        } else if (phase == 1) {
            (horizontal ? x : y) += horizontal ? speedX : speedY;
            if (horizontal ? OutX() : OutY()) {
                state = 999;
            } else {
                Show(horizontal ? STATE_MOVE_RIGHT : STATE_MOVE_DOWN);
                Advance();
            }
        }
        break;
    }
    case 9:
        if (phase == 0) {
            Wait();
        } else if (phase == 1) {
            // A remainder by a speed of 0 or less has no meaning: such a character stands still.
            if (speedX <= 0 || speedY <= 0) {
                Advance();
                break;
            }
            const int32_t x0 = x;
            const int32_t y0 = y;
            const int32_t dy = static_cast<int32_t>(NextRandom() % static_cast<uint32_t>(speedY));
            const int32_t dx = static_cast<int32_t>(NextRandom() % static_cast<uint32_t>(speedX));
            if (NextRandom() % 2 == 1) {
                y += dy;
                x += dx;
            } else {
                y -= dy;
                x -= dx;
            }
            if (OutY()) {
                y = y0;
            }
            if (OutX()) {
                x = x0;
            }
            Advance();
        }
        break;
    default:
        break;
    }
}

void ADLevelCharacter::Draw(ADBaseScreen* screen, int32_t left, int32_t top, int32_t right, int32_t bottom,
                            bool inEditor) {
    if (character == nullptr) {
        return;
    }
    character->SetPosition(0, x, y);
    if (activated) {
        character->DrawInView(screen, left, top, right, bottom);
        if (inEditor) {
            character->Advance();
        }
    } else {
        character->PlayInView(screen, left, top, right, bottom);
    }
}
