/*
 * Implements a character. Load reads the text file line by line into a list of actions, and each
 * action is bound to an animation borrowed from a set that the host lends and takes back in
 * ReturnAnimationSet. SetAction picks an action by its place in the list. The Play, Draw, size and
 * collision methods then work through that action's animation and the figure's x and y, and most
 * of them give false or zero when the index names no action or the action has no animation. Sound
 * follows the action: UpdateSound swaps the playing sound, and SetListener scales its volume by
 * distance.
 */
#include "ADCharacter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ADBaseAnimation.h"
#include "ADBaseAnimations.h"
#include "ADBaseFileSystem.h"
#include "ADBaseSound.h"
#include "ADHostHelpers.h"
#include "Adpolygons.h"
#include "FieldOf.h"
#include "ParseInt.h"
#include "TextLines.h"

namespace {
// The Play operations wrap x round once the figure leaves the 640-pixel screen on the right.
constexpr int32_t kScreenWidth = 640;
} // namespace

ADCharacter::~ADCharacter() {
    // Gives the animation set back to the host, so a character destroyed without Unload still
    // returns it.
    Unload();
}

bool ADCharacter::Load(ADBaseImageCache* cache, const std::string& fileName, const std::string& dir,
                       ADBaseFileSystem* files, ADBaseSound* sound) {
    // The cache, file system, sound system and base directory are replaced before the file check,
    // so they change even when the load then fails. The actions and the set are kept in that case.
    imageCache = cache;
    fileSystem = files;
    soundSystem = sound;
    baseDir = dir;
    if (files == nullptr || !files->FileExists(fileName)) {
        return false;
    }
    // The previous set goes back to the host before the actions are cleared. This happens only
    // once the file is known to exist.
    ReturnAnimationSet();
    actions.clear();
    // A read that yields nothing is taken as an empty file: the load succeeds with no actions.
    const std::string bytes = ADReadGameFile(files, fileName).value_or(std::string());
    for (const std::string& line : SplitLines(bytes)) {
        ReadLine(line);
    }
    // Several actions may share one animation; each is bound to its pictures once.
    std::vector<ADBaseAnimation*> resolved;
    for (ADAction& action : actions) {
        if (action.animation != nullptr &&
            std::find(resolved.begin(), resolved.end(), action.animation) == resolved.end()) {
            action.animation->ResolveImages();
            resolved.push_back(action.animation);
        }
    }
    return true;
}

// Splits at the first colon only, so a value may hold further colons. A line without a colon is
// skipped.
void ADCharacter::ReadLine(const std::string& line) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos) {
        return;
    }
    const std::string key = line.substr(0, colon);
    const std::string value = line.substr(colon + 1);
    if (key == "Id") {
        id = ParseInt(value, -1);
    } else if (key == "Logic") {
        logic = ParseInt(value, -1);
    } else if (key == "Anims") {
        // A second Anims line loads into the set already held, so that the animations of earlier
        // actions stay valid.
        if (animationSet == nullptr) {
            animationSet = ADObtainAs<ADBaseAnimations>(*this, HM_OBTAIN_ANIMATIONS);
            // If the host lends no set, the line is dropped, and later Move lines get no
            // animation.
            if (animationSet == nullptr) {
                return;
            }
            // The set gets the same host callback and context as the character.
            animationSet->SetHostCallback(hostCallback.function, hostCallback.context);
        }
        animationSet->Load(imageCache, baseDir + value, fileSystem);
    } else if (key == "Move") {
        ADAction action;
        action.number = ParseInt(FieldOf(value, 0, ','), -1);
        action.animationId = ParseInt(FieldOf(value, 1, ','), -1);
        // A step outside plus or minus kMaxStep is cut to it: 1852773225 becomes 4096 and
        // -2000000000 becomes -4096. A field that is not a number gives 0.
        action.dx = std::clamp(ParseInt(FieldOf(value, 2, ','), 0), -ADAction::kMaxStep, ADAction::kMaxStep);
        action.dy = std::clamp(ParseInt(FieldOf(value, 3, ','), 0), -ADAction::kMaxStep, ADAction::kMaxStep);
        // Looked up in the set held at this line. A Move before any Anims line, or one naming an
        // id the set lacks, keeps a null animation and is still appended.
        action.animation = animationSet == nullptr ? nullptr : animationSet->Find(action.animationId);
        actions.push_back(action);
    } else if (key == "Sound") {
        // The first field is a place in the list, not the action's number. An index outside the
        // list drops the line, so a Sound line before its Move has no effect.
        const int32_t index = ParseInt(FieldOf(value, 0, ','), -1);
        if (index < 0 || index >= static_cast<int32_t>(actions.size())) {
            return;
        }
        ADAction& action = actions[static_cast<size_t>(index)];
        // A volume that is not a number becomes -1, which VolumeAt turns into silence because its
        // cap is max(volume, 0).
        action.volume = ParseInt(FieldOf(value, 2, ','), -1);
        action.loops = FieldOf(value, 3, ',') == "L";
        action.range = ParseInt(FieldOf(value, 4, ','), 600);
        if (soundSystem != nullptr) {
            // Without a sound system the action keeps soundId -1 and never plays.
            action.soundId = soundSystem->SoundId(FieldOf(value, 1, ','), action.volume);
        }
    }
}

// The actions' borrowed pointers are cleared before the set goes back, so none of them outlives
// it. With no set held this does nothing.
void ADCharacter::ReturnAnimationSet() {
    if (animationSet != nullptr) {
        for (ADAction& action : actions) {
            action.animation = nullptr;
        }
        ADReturnAnimations(*this, animationSet);
        animationSet = nullptr;
    }
}

// Position, action index and sound state are left as they are.
void ADCharacter::Unload() {
    imageCache = nullptr;
    ReturnAnimationSet();
    actions.clear();
}

const ADAction* ADCharacter::ActionAt(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(actions.size())) {
        return nullptr;
    }
    return &actions[static_cast<size_t>(index)];
}

// SetAction stores any number, so the range is checked here on each use. Both -1 and a
// past-the-end index give null.
ADAction* ADCharacter::Current() {
    if (actionIndex < 0 || actionIndex >= static_cast<int32_t>(actions.size())) {
        return nullptr;
    }
    return &actions[static_cast<size_t>(actionIndex)];
}

ADBaseAnimation* ADCharacter::CurrentAnimation() {
    ADAction* action = Current();
    return action == nullptr ? nullptr : action->animation;
}

// A number outside the list makes the Play, Draw and size methods do nothing until a valid one is
// set. It also leaves the current sound playing, because UpdateSound returns early.
void ADCharacter::SetAction(int32_t number) {
    actionIndex = number;
    UpdateSound();
}

void ADCharacter::SetPosition(int32_t newLayer, int32_t newX, int32_t newY) {
    layer = newLayer;
    x = newX;
    y = newY;
}

bool ADCharacter::GetPosition(int32_t& outLayer, int32_t& outX, int32_t& outY) {
    outLayer = layer;
    outX = x;
    outY = y;
    return true;
}

// With no animation every call counts as the last frame, so such an action steps on each Play.
// With 3 frames, frame 2 is the last because 2 + 1 == 3.
bool ADCharacter::AtLastFrame() {
    ADBaseAnimation* animation = CurrentAnimation();
    return animation == nullptr || animation->CurrentFrame() + 1 == animation->FrameCount();
}

bool ADCharacter::StepAfterPlay(bool lastFrame) {
    if (lastFrame) {
        Walk();
    }
    return lastFrame;
}

bool ADCharacter::PlayAltToDC(ADDeviceContext* dc) {
    if (Current() == nullptr) {
        return false;
    }
    if (ADBaseAnimation* animation = CurrentAnimation()) {
        animation->AdvanceAndDrawAltToDC(dc, x, y, false);
    }
    // Checked after the animation has advanced, so the step lands on the call that reached the
    // last frame.
    return StepAfterPlay(AtLastFrame());
}

bool ADCharacter::PlayToBackSurface(ADBaseScreen* screen) {
    if (Current() == nullptr) {
        return false;
    }
    if (ADBaseAnimation* animation = CurrentAnimation()) {
        animation->AdvanceAndDrawToBackSurface(screen, x, y);
    }
    return StepAfterPlay(AtLastFrame());
}

bool ADCharacter::PlayAltToSurface(ADBaseDirectDrawSurface* surface) {
    ADAction* action = Current();
    if (action == nullptr) {
        return false;
    }
    if (action->animation != nullptr) {
        action->animation->AdvanceAndDrawAltToSurface(surface, x, y);
    }
    // Unlike the other Play methods, this one adds the step on every call; only the wrap at the
    // right edge waits for the last frame.
    const bool last = AtLastFrame();
    x += action->dx;
    y += action->dy;
    if (last && x > kScreenWidth - Width()) {
        x = 0;
    }
    return last;
}

bool ADCharacter::Walk() {
    ADAction* action = Current();
    if (action == nullptr) {
        return false;
    }
    x += action->dx;
    y += action->dy;
    // Only the right edge wraps. With width 20, x 615 + 8 = 623 passes 620 and becomes 0. A figure
    // moving left is not wrapped, and y never is.
    if (x > kScreenWidth - Width()) {
        x = 0;
    }
    return true;
}

bool ADCharacter::InView(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    const int32_t w = Width();
    const int32_t h = Height();
    // The edges are inclusive: with x 100, width 20 and left 120, the test 120 < 120 fails, so a
    // figure touching the left edge is in view.
    return !(x + w < left || y + h < top || x > right || y > bottom);
}

bool ADCharacter::PlayInView(ADBaseScreen* screen, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (Current() == nullptr || !InView(left, top, right, bottom)) {
        return false;
    }
    if (ADBaseAnimation* animation = CurrentAnimation()) {
        // Drawn relative to the view's top-left corner. A figure out of view is neither drawn nor
        // advanced, and does not step.
        animation->AdvanceAndDrawCached(screen, 0, x - left, y - top);
    }
    return StepAfterPlay(AtLastFrame());
}

bool ADCharacter::PlayAltInView(ADBaseScreen* screen, int32_t left, int32_t top, int32_t right,
                                int32_t bottom) {
    if (Current() == nullptr || !InView(left, top, right, bottom)) {
        return false;
    }
    if (ADBaseAnimation* animation = CurrentAnimation()) {
        animation->AdvanceAndDrawAltCached(screen, 0, x - left, y - top);
    }
    return StepAfterPlay(AtLastFrame());
}

int32_t ADCharacter::Width() {
    ADBaseAnimation* animation = CurrentAnimation();
    return animation == nullptr ? 0 : animation->Width();
}

int32_t ADCharacter::Height() {
    ADBaseAnimation* animation = CurrentAnimation();
    return animation == nullptr ? 0 : animation->Height();
}

// Moves the caller's rect into the figure's own coordinates in place, even when there is no
// animation and 0 is returned.
int32_t ADCharacter::HitTest(ADHitRect& rect) {
    rect.left -= x;
    rect.top -= y;
    rect.right -= x;
    rect.bottom -= y;
    ADBaseAnimation* animation = CurrentAnimation();
    return animation == nullptr ? 0 : animation->HitTest(rect);
}

bool ADCharacter::Bounds(ADCharacterBox& box) {
    // Filled even without an animation, in which case the box collapses to the point (x, y). The
    // result tells whether there was one.
    box = {x, y, x + Width(), y + Height()};
    return CurrentAnimation() != nullptr;
}

bool ADCharacter::TouchesPolygon(ADPolygon* polygon) {
    if (polygon == nullptr) {
        return false;
    }
    ADCharacterBox box;
    Bounds(box);
    return polygon->AnyEdgeCrossesBox({box.left, box.top, box.right, box.bottom});
}

bool ADCharacter::CollidesWith(ADBaseCharacter* other) {
    ADBaseAnimation* mine = CurrentAnimation();
    if (mine == nullptr || other == nullptr) {
        return false;
    }
    // The other character tests our animation at our position against its own.
    return other->CollidesWithAnimation(mine, x, y);
}

bool ADCharacter::CollidesWithAnimation(ADBaseAnimation* animation, int32_t ax, int32_t ay) {
    ADBaseAnimation* mine = CurrentAnimation();
    // Here mine is this character's animation and animation is the caller's. An animation of zero
    // width or height never collides.
    if (mine == nullptr || animation == nullptr || animation->Width() == 0 || animation->Height() == 0) {
        return false;
    }
    ADCharacterBox box;
    Bounds(box);
    Segment mineBox{box.left, box.top, box.right, box.bottom};
    Segment theirs{ax, ay, ax + animation->Width(), ay + animation->Height()};
    // The cheaper box test runs first, and touching counts: a box ending at (20,30) meets one
    // starting there. Only then is the caller's animation asked for its own test.
    if (!Adpolygons::BoxesOverlap(mineBox, theirs)) {
        return false;
    }
    return animation->Collides(ax, ay, mine, x, y);
}

bool ADCharacter::Advance() {
    ADBaseAnimation* animation = CurrentAnimation();
    return animation != nullptr && animation->Advance();
}

int32_t ADCharacter::CurrentFrame() {
    ADBaseAnimation* animation = CurrentAnimation();
    return animation == nullptr ? 0 : animation->CurrentFrame();
}

// Returns true whether or not there is an animation to set.
bool ADCharacter::SetFrame(int32_t index) {
    if (ADBaseAnimation* animation = CurrentAnimation()) {
        animation->SetFrame(index);
    }
    return true;
}

void ADCharacter::CurrentPoint(int32_t& px, int32_t& py) {
    px = py = 0;
    if (ADBaseAnimation* animation = CurrentAnimation()) {
        animation->CurrentPoint(px, py);
    }
}

bool ADCharacter::DrawAt(ADBaseScreen* screen, int32_t sx, int32_t sy) {
    ADBaseAnimation* animation = CurrentAnimation();
    if (animation == nullptr) {
        return false;
    }
    // Draws the current frame at the given screen point without advancing it or stepping.
    animation->DrawCached(screen, 0, sx, sy);
    return AtLastFrame();
}

bool ADCharacter::DrawInView(ADBaseScreen* screen, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    ADBaseAnimation* animation = CurrentAnimation();
    if (animation == nullptr || !InView(left, top, right, bottom)) {
        return false;
    }
    animation->DrawCached(screen, 0, x - left, y - top);
    return AtLastFrame();
}

int32_t ADCharacter::VolumeAt(int32_t distance) const {
    if (distance == 0) {
        return 0;
    }
    // Volume falls as range over distance: range 300, volume 80 and distance 600 give 40. At
    // distance 10 the raw 2400 is capped at 80. Distance 0 means no listener yet and gives 0.
    const double v = std::trunc(static_cast<double>(soundRange) / distance * soundVolume);
    return static_cast<int32_t>(std::clamp(v, 0.0, static_cast<double>(std::max(soundVolume, 0))));
}

void ADCharacter::UpdateSound() {
    ADAction* action = Current();
    // Returns early while the new action has the sound already held, so switching between actions
    // that share a sound keeps it playing without a restart.
    if (soundSystem == nullptr || action == nullptr || action->soundId == soundId) {
        return;
    }
    // The old id is stopped even when it is -1.
    soundSystem->Stop(soundId);
    soundId = action->soundId;
    soundVolume = action->volume;
    soundRange = action->range;
    soundLoops = action->loops;
    // An action without a sound of its own (id -1) starts nothing.
    if (listenerDistance != 0 && soundId >= 0) {
        // Nothing plays until SetListener has given a distance other than 0. A listener exactly at
        // the figure's position counts the same as none.
        soundSystem->Play(soundId, VolumeAt(listenerDistance), soundLoops);
    }
}

void ADCharacter::StopSound() {
    if (soundSystem != nullptr) {
        soundSystem->Stop(soundId);
    }
}

void ADCharacter::SetListener(int32_t lx, int32_t ly) {
    // The distance is the larger of the two axis gaps: a figure at (1000,100) and a listener at
    // (400,0) give 600. Gaps are taken in 64 bits and capped at INT32_MAX, so far-apart positions
    // cannot overflow.
    const int64_t dx = std::llabs(static_cast<int64_t>(x) - lx);
    const int64_t dy = std::llabs(static_cast<int64_t>(y) - ly);
    listenerDistance = static_cast<int32_t>(std::min<int64_t>(std::max(dx, dy), INT32_MAX));
    if (soundSystem != nullptr) {
        // The held sound's volume is reset even when its id is -1.
        soundSystem->SetVolume(soundId, VolumeAt(listenerDistance));
    }
}
