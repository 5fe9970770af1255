/*
 * Runs one placed level character: Make obtains and loads its figure object and sets defaults,
 * ReadKeys and WriteKeys move its settings to and from its INI section, and Step advances a state
 * machine once a step. The moving state hands control to one of the move routines, which walk a
 * phase through waiting, moving, turning or disappearing against the absolute move bound. Show and
 * Advance are the only paths to the figure's action and frame. The absolute perimeter and move
 * bound depend on x and y, so PlaceBounds must run after a load or copy, and Step refreshes the
 * perimeter after each move.
 */
#include "ADLevelCharacter.h"

#include "ADBaseCharacter.h"
#include "ADLevelContext.h"
#include "ADLevelRandom.h"

namespace {
// File keys of the seven state actions, in the order of ADStateAction, so an index of that enum
// reads and writes the matching key.
const char* const kStateKeys[7] = {"StateWaiting",  "StateDisappear", "StateCollision", "StateMoveUp",
                                   "StateMoveDown", "StateMoveLeft",  "StateMoveRight"};

// A struck character rises this many pixels a step while it plays its collision action.
constexpr int32_t kRiseStep = 4;

} // namespace

// The figure object came from the host by type, so it goes back to the host by type rather than
// being deleted here.
ADLevelCharacter::~ADLevelCharacter() {
    if (character != nullptr) {
        context.GiveBack(HM_RETURN_BY_TYPE, character);
    }
}

// Call with stateActions already set: the figure's first action is taken from
// stateActions[STATE_WAITING] here. When no object comes or the file does not load, the character
// is left inactive and the fields after the home position keep their old values.
void ADLevelCharacter::Make(const std::string& newName, const std::string& newFile, int32_t newCharId,
                            int32_t newX, int32_t newY) {
    name = newName;
    file = newFile;
    charId = newCharId;
    x = homeX = newX;
    y = homeY = newY;
    // The object is obtained by type and used as an ADBaseCharacter; a null result is caught
    // below.
    character = static_cast<ADBaseCharacter*>(context.ObtainByType(TYPE_CHARACTER));
    if (character == nullptr || !character->Load(context.imageCache, file, context.levelDir,
                                                 context.fileSystem, context.soundSystem)) {
        active = false;
        return;
    }
    // The first frame is advanced before the size is read.
    character->Advance();
    character->SetAction(stateActions[STATE_WAITING]);
    width = character->Width();
    height = character->Height();
    active = true;
    type = CHARACTER_COLLECTABLE;
    energyLoss = 10;
    moveType = MOVE_STAND;
    perimeter = {-100, -100, 100, 100};
    // Until PlaceBounds runs, the absolute boxes are padded by 100 and 50 pixels around the
    // figure; for x 200 and width 40 the perimeter runs from 100 to 340.
    absPerimeter = {x - 100, y - 100, x + width + 100, y + height + 100};
    moveBound = {-50, -50, 50, 50};
    absMoveBound = {x - 50, y - 50, x + width + 50, y + height + 50};
    speedX = speedY = 0;
    activated = handled = touching = false;
    state = CHAR_ASLEEP;
}

// Each key falls back to the field's current value, so a missing key leaves the field as Make or
// an earlier read set it.
void ADLevelCharacter::ReadKeys(const std::string& s, const ADIniTable& ini) {
    const auto read = [&](const char* key, int32_t& value) { value = ini.ReadInteger(s, key, value); };
    read("Type", type);
    read("EnergyLoss", energyLoss);
    read("MoveType", moveType);
    read("SpeedX", speedX);
    read("SpeedY", speedY);
    read("Kickback", kickback);
    // Flags are stored as integers: any nonzero value reads as true.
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
    stompable = ini.ReadInteger(s, "Stompable", stompable ? 1 : 0) != 0;
    platform = ini.ReadInteger(s, "Platform", platform ? 1 : 0) != 0;
    // The seven action numbers follow kStateKeys, the same order Show indexes them by.
    for (int i = 0; i < 7; ++i) {
        read(kStateKeys[i], stateActions[static_cast<size_t>(i)]);
    }
    read("Pause", pause);
    read("AnimDelay", animDelay);
    read("StartFrame", startFrame);
}

// Writes the file name and id with every setting; the name is not written here.
void ADLevelCharacter::WriteKeys(const std::string& s, ADIniTable& ini) const {
    ini.WriteInteger(s, "CharID", charId);
    ini.WriteString(s, "FileName", file);
    // Same keys as ReadKeys, plus X and Y, in a fixed order.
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
    // Written only when set, so that a level without stompable characters or platforms is saved as
    // it was read.
    if (stompable) {
        ini.WriteInteger(s, "Stompable", 1);
    }
    if (platform) {
        ini.WriteInteger(s, "Platform", 1);
    }
}

// Returns a new object the caller owns and must delete. stateActions is copied before Make because
// Make shows the waiting action from it.
ADLevelCharacter* ADLevelCharacter::Copy() const {
    auto* copy = new ADLevelCharacter(context);
    copy->stateActions = stateActions;
    // Make obtains a separate figure object and resets state and the activated and handled flags.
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
    copy->stompable = stompable;
    copy->platform = platform;
    copy->pause = pause;
    copy->animDelay = animDelay;
    copy->startFrame = startFrame;
    // The copied relative boxes replace those Make set, so the absolute ones are rebuilt from
    // them.
    copy->PlaceBounds();
    return copy;
}

// For a move bound of -50..50 and x 200, the absolute bound runs from 150 to 250.
void ADLevelCharacter::PlaceBounds() {
    RefreshPerimeter();
    absMoveBound = {moveBound.left + x, moveBound.top + y, moveBound.right + x, moveBound.bottom + y};
}

bool ADLevelCharacter::IsCheckpoint() const {
    // Both the type and the figure's declared logic must match; a missing figure is never a
    // checkpoint.
    return type == CHARACTER_CHECKPOINT && character != nullptr && character->Logic() == kCheckpointLogic;
}

void ADLevelCharacter::Raise() {
    state = CHAR_RAISED;
    Show(STATE_COLLISION);
}

// Only x and y are added, not the figure's size.
void ADLevelCharacter::RefreshPerimeter() {
    absPerimeter = {perimeter.left + x, perimeter.top + y, perimeter.right + x, perimeter.bottom + y};
}

// Setting the action only when it differs keeps a repeated call each step from restarting the
// animation.
void ADLevelCharacter::Show(int action) {
    const int32_t number = stateActions[static_cast<size_t>(action)];
    if (character != nullptr && character->Action() != number) {
        character->SetAction(number);
    }
}

// Callers treat false as the end of the current action, and also get false when there is no
// figure.
bool ADLevelCharacter::Advance() {
    return character != nullptr && character->Advance();
}

// Moves the phase on once the waiting action has played to its end.
void ADLevelCharacter::Wait() {
    Show(STATE_WAITING);
    if (!Advance()) {
        phase = PHASE_FORTH;
    }
}

// A position counts as out when the figure's left edge leaves the bound or its right edge would
// pass the right side: for the bound 150..250 and width 40, x above 210 is out.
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
    // Size is read again each step because actions may differ in size.
    width = character->Width();
    height = character->Height();
    switch (state) {
    case CHAR_ASLEEP:
        Show(STATE_WAITING);
        // A sleeping character stays here until something else sets activated.
        if (!activated) {
            return;
        }
        if (!Advance()) {
            state = CHAR_WAKING;
        }
        break;
    case CHAR_WAKING:
        Show(STATE_WAITING);
        if (!Advance()) {
            state = CHAR_MOVING;
        }
        break;
    case CHAR_MOVING:
        Move();
        break;
    case CHAR_STRUCK:
        // Moves on only when the collision action is not yet showing, and raises the first step at
        // once.
        if (character->Action() != stateActions[STATE_COLLISION]) {
            Show(STATE_COLLISION);
            state = CHAR_RISING_AWAY;
            y -= kRiseStep;
        }
        break;
    case CHAR_RISING_AWAY:
        // Rises each step until the collision action ends: an action of ten frames lifts it about
        // 40 pixels before it turns inactive.
        y -= kRiseStep;
        if (!Advance()) {
            active = false;
            state = CHAR_GONE;
        }
        break;
    case CHAR_SPRUNG:
        // The change of action takes one step, the playing the following steps.
        Show(STATE_COLLISION);
        state = CHAR_SPRUNG_PLAYING;
        break;
    case CHAR_SPRUNG_PLAYING:
    case CHAR_VANISH_PLAYING:
        if (!Advance()) {
            active = false;
            state = CHAR_GONE;
        }
        break;
    case CHAR_VANISHING:
        Show(STATE_DISAPPEAR);
        state = CHAR_VANISH_PLAYING;
        break;
    case CHAR_HOLDING:
        // Plays on whatever action was last set; a drop-and-rise character set its waiting action
        // on entering this state.
        Advance();
        break;
    case CHAR_RAISED:
        Show(STATE_COLLISION);
        Advance();
        break;
    default:
        break;
    }
    // Keeps the absolute perimeter following any move made above.
    RefreshPerimeter();
}

void ADLevelCharacter::Move() {
    // Only the moving state reaches here; unknown move types do nothing.
    switch (moveType) {
    case MOVE_STAND:
        MoveStand();
        break;
    case MOVE_RIGHT_AND_REAPPEAR:
        MoveAndReappear(true);
        break;
    case MOVE_DOWN_AND_REAPPEAR:
        MoveAndReappear(false);
        break;
    case MOVE_PATROL_ACROSS:
        MovePatrol(true);
        break;
    case MOVE_PATROL_UP_DOWN:
    // Drop-and-rise uses the vertical patrol and differs only when the upward pass ends.
    case MOVE_DROP_AND_RISE_ONCE:
        MovePatrol(false);
        break;
    case MOVE_RIGHT_AND_VANISH:
        MoveAndVanish(true);
        break;
    case MOVE_DOWN_AND_VANISH:
        MoveAndVanish(false);
        break;
    case MOVE_JITTER:
        MoveJitter();
        break;
    default:
        break;
    }
}

// Standing characters stay in the moving state and only loop the waiting action.
void ADLevelCharacter::MoveStand() {
    Show(STATE_WAITING);
    if (!Advance()) {
        phase = PHASE_START;
    }
}

void ADLevelCharacter::MoveAndReappear(bool horizontal) {
    switch (phase) {
    case PHASE_START:
        // Vertical characters start moving at once; horizontal ones wait for the waiting action to
        // end, which Wait detects.
        if (!horizontal) {
            phase = PHASE_FORTH;
        }
        Wait();
        break;
    case PHASE_FORTH:
        (horizontal ? x : y) += horizontal ? speedX : speedY;
        // With speedX 5, x goes 200, 205, 210, and at 215 the bound 150..250 with width 40 counts
        // it out.
        if (horizontal ? OutX() : OutY()) {
            phase = PHASE_DISAPPEARING;
            Show(STATE_DISAPPEAR);
        } else {
            Show(horizontal ? STATE_MOVE_RIGHT : STATE_MOVE_DOWN);
            Advance();
        }
        break;
    case PHASE_DISAPPEARING:
        // Stays invisible until the disappearing action ends.
        if (!Advance()) {
            phase = PHASE_GONE;
        }
        break;
    case PHASE_GONE:
        (horizontal ? x : y) = horizontal ? homeX : homeY;
        phase = PHASE_START;
        break;
    default:
        break;
    }
}

void ADLevelCharacter::MovePatrol(bool horizontal) {
    // A reference, so the changes below move x or y itself.
    int32_t& along = horizontal ? x : y;
    const int32_t speed = horizontal ? speedX : speedY;
    switch (phase) {
    case PHASE_START:
        if (horizontal) {
            phase = PHASE_FORTH;
        }
        Wait();
        break;
    case PHASE_FORTH:
        along += speed;
        // The position that passes the far side is kept; the next step starts moving back from it.
        if (along > (horizontal ? absMoveBound.right - width : absMoveBound.bottom - height)) {
            phase = PHASE_BACK;
        } else {
            Show(horizontal ? STATE_MOVE_RIGHT : STATE_MOVE_DOWN);
            Advance();
        }
        break;
    case PHASE_BACK:
        along -= speed;
        // Turns when the position drops below the near side of the bound.
        if (along >= (horizontal ? absMoveBound.left : absMoveBound.top)) {
            Show(horizontal ? STATE_MOVE_LEFT : STATE_MOVE_UP);
            Advance();
            break;
        }
        phase = PHASE_FORTH;
        if (moveType == MOVE_DROP_AND_RISE_ONCE) {
            // Leaves the moving state, so the character stops after one down-and-up pass.
            state = CHAR_HOLDING;
            character->SetAction(stateActions[STATE_WAITING]);
        }
        break;
    default:
        break;
    }
}

void ADLevelCharacter::MoveAndVanish(bool horizontal) {
    switch (phase) {
    case PHASE_START:
        // Unlike the other move types, a vanishing character moves on without waiting for its
        // waiting action to end.
        phase = PHASE_FORTH;
        Wait();
        break;
    case PHASE_FORTH:
        (horizontal ? x : y) += horizontal ? speedX : speedY;
        if (horizontal ? OutX() : OutY()) {
            // Step then shows the disappearing action and, once it has played, makes the character
            // inactive.
            state = CHAR_VANISHING;
        } else {
            Show(horizontal ? STATE_MOVE_RIGHT : STATE_MOVE_DOWN);
            Advance();
        }
        break;
    default:
        break;
    }
}

void ADLevelCharacter::MoveJitter() {
    if (phase == PHASE_START) {
        Wait();
        return;
    }
    if (phase != PHASE_FORTH) {
        return;
    }
    // A remainder by a speed of 0 or less has no meaning: such a character stands still.
    if (speedX <= 0 || speedY <= 0) {
        Advance();
        return;
    }
    const int32_t x0 = x;
    const int32_t y0 = y;
    // Offsets lie in 0..speed-1: speedY 3 gives 0, 1 or 2. Three jitter numbers are drawn each
    // step in this order, so changing the order changes how every level replays.
    const int32_t dy = static_cast<int32_t>(ADLevelRandom::Jitter() % static_cast<uint32_t>(speedY));
    const int32_t dx = static_cast<int32_t>(ADLevelRandom::Jitter() % static_cast<uint32_t>(speedX));
    // Both axes move in the same direction: down-right or up-left.
    if (ADLevelRandom::Jitter() % 2 == 1) {
        y += dy;
        x += dx;
    } else {
        y -= dy;
        x -= dx;
    }
    // Each axis is undone on its own, so a character at one edge can still slide along the other.
    if (OutY()) {
        y = y0;
    }
    if (OutX()) {
        x = x0;
    }
    Advance();
}

void ADLevelCharacter::Draw(ADBaseScreen* screen, int32_t left, int32_t top, int32_t right, int32_t bottom,
                            bool inEditor) {
    if (character == nullptr) {
        return;
    }
    // The figure takes the level position each draw, since Step changes x and y.
    character->SetPosition(0, x, y);
    if (activated) {
        character->DrawInView(screen, left, top, right, bottom);
        // In the editor the frame is advanced here as it is drawn.
        if (inEditor) {
            character->Advance();
        }
    } else {
        // Figures not yet activated are drawn by PlayInView instead.
        character->PlayInView(screen, left, top, right, bottom);
    }
}
