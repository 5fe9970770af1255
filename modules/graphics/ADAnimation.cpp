/*
 * Holds a list of frames, each naming an image in a cache, plus the index of the current frame and
 * a countdown that Advance uses to move through them. Bind empties the list, AddFrame appends
 * frames, and ResolveImages looks each frame's picture up in the cache. Every draw, size, hit and
 * point query goes to the current frame's picture, with that frame's offsets added to the caller's
 * position. The AdvanceAnd methods run Advance and then the matching draw, and return the new
 * frame index instead of the draw result. ReleaseImages gives the pictures back to the cache the
 * animation was bound to.
 */
#include "ADAnimation.h"

#include "ADBaseGEObject.h"
#include "ADBaseImageCache.h"

namespace {
// FrameText hands out a pointer into this text; the next call overwrites it.
std::string frameTextBuffer;
} // namespace

// Empties the frame list and leaves no frame current, so frames added after this start from
// nothing; it always reports success.
bool ADAnimation::Bind(ADBaseImageCache* cache, int32_t id) {
    frames.clear();
    currentFrame = -1;
    imageCache = cache;
    animationId = id;
    return true;
}

// Drops the frames and the id but keeps the cache and the current index. With no frames, Current
// returns null for any index, so every draw returns -1.
void ADAnimation::Reset() {
    frames.clear();
    animationId = -1;
}

// Sets each frame's picture again from its imageId. Without a cache every picture becomes null,
// and Drawable then reports nothing to draw.
void ADAnimation::ResolveImages() {
    for (ADAnimationFrame& frame : frames) {
        frame.picture = imageCache == nullptr ? nullptr : imageCache->GetImage(frame.imageId);
    }
}

// Gives null for any index outside the list, including the -1 that stands before the first Advance
// or after Bind.
const ADAnimationFrame* ADAnimation::Current() const {
    if (currentFrame < 0 || currentFrame >= static_cast<int32_t>(frames.size())) {
        return nullptr;
    }
    return &frames[static_cast<size_t>(currentFrame)];
}

const ADAnimationFrame* ADAnimation::Drawable() const {
    const ADAnimationFrame* frame = Current();
    return frame != nullptr && frame->picture != nullptr ? frame : nullptr;
}

// The frame's own offset is added to the caller's position: with x = 100 and xOffset = -8 the
// picture is drawn at 92. The result is -1 when no frame is drawable, otherwise whatever the
// picture returns.
int32_t ADAnimation::DrawToDC(ADDeviceContext* dc, int32_t x, int32_t y, bool transparent) {
    const ADAnimationFrame* f = Drawable();
    return f == nullptr ? -1 : f->picture->DrawToDC(dc, x + f->xOffset, y + f->yOffset, transparent);
}

int32_t ADAnimation::DrawAltToDC(ADDeviceContext* dc, int32_t x, int32_t y, bool transparent) {
    const ADAnimationFrame* f = Drawable();
    return f == nullptr ? -1 : f->picture->DrawAltToDC(dc, x + f->xOffset, y + f->yOffset, transparent);
}

int32_t ADAnimation::DrawToBackSurface(ADBaseScreen* screen, int32_t x, int32_t y) {
    const ADAnimationFrame* f = Drawable();
    return f == nullptr ? -1 : f->picture->DrawToBackSurface(screen, x + f->xOffset, y + f->yOffset);
}

int32_t ADAnimation::DrawAltToSurface(ADBaseDirectDrawSurface* surface, int32_t x, int32_t y) {
    const ADAnimationFrame* f = Drawable();
    return f == nullptr ? -1 : f->picture->DrawAltToSurface(surface, x + f->xOffset, y + f->yOffset);
}

int32_t ADAnimation::DrawToSurface(ADBaseDirectDrawSurface* surface, int32_t x, int32_t y) {
    const ADAnimationFrame* f = Drawable();
    return f == nullptr ? -1 : f->picture->DrawToSurface(surface, x + f->xOffset, y + f->yOffset);
}

// The second argument is not used, because the picture's DrawCached takes only the screen and the
// position.
int32_t ADAnimation::DrawCached(ADBaseScreen* screen, int32_t, int32_t x, int32_t y) {
    const ADAnimationFrame* f = Drawable();
    return f == nullptr ? -1 : f->picture->DrawCached(screen, x + f->xOffset, y + f->yOffset);
}

int32_t ADAnimation::DrawAltCached(ADBaseScreen* screen, int32_t, int32_t x, int32_t y) {
    const ADAnimationFrame* f = Drawable();
    return f == nullptr ? -1 : f->picture->DrawAltCached(screen, x + f->xOffset, y + f->yOffset);
}

// Only flag reaches the picture; the other two arguments are not used.
int32_t ADAnimation::CheckPicture(int32_t flag, int32_t, int32_t) {
    const ADAnimationFrame* f = Drawable();
    return f == nullptr ? -1 : f->picture->CheckPicture(flag);
}

// Clamps the index into -1..last. With 4 frames, 7 becomes 3 and -5 becomes -1; with no frames
// every index becomes -1. The countdown is not changed, so the new frame stays for whatever is
// left of the count.
int32_t ADAnimation::SetFrame(int32_t index) {
    const int32_t last = static_cast<int32_t>(frames.size()) - 1;
    if (index < -1) {
        index = -1;
    }
    if (index > last) {
        index = last;
    }
    currentFrame = index;
    return currentFrame;
}

// The draw result is discarded, and the caller gets the frame index as it stands after Advance.
int32_t ADAnimation::AdvanceAndDrawToDC(ADDeviceContext* dc, int32_t x, int32_t y, bool transparent) {
    Advance();
    DrawToDC(dc, x, y, transparent);
    return currentFrame;
}

int32_t ADAnimation::AdvanceAndDrawAltToDC(ADDeviceContext* dc, int32_t x, int32_t y, bool transparent) {
    Advance();
    DrawAltToDC(dc, x, y, transparent);
    return currentFrame;
}

int32_t ADAnimation::AdvanceAndDrawToBackSurface(ADBaseScreen* screen, int32_t x, int32_t y) {
    Advance();
    DrawToBackSurface(screen, x, y);
    return currentFrame;
}

int32_t ADAnimation::AdvanceAndDrawAltToSurface(ADBaseDirectDrawSurface* surface, int32_t x, int32_t y) {
    Advance();
    DrawAltToSurface(surface, x, y);
    return currentFrame;
}

int32_t ADAnimation::AdvanceAndDrawToSurface(ADBaseDirectDrawSurface* surface, int32_t x, int32_t y) {
    Advance();
    DrawToSurface(surface, x, y);
    return currentFrame;
}

int32_t ADAnimation::AdvanceAndDrawCached(ADBaseScreen* screen, int32_t ignored, int32_t x, int32_t y) {
    Advance();
    DrawCached(screen, ignored, x, y);
    return currentFrame;
}

int32_t ADAnimation::AdvanceAndDrawAltCached(ADBaseScreen* screen, int32_t ignored, int32_t x, int32_t y) {
    Advance();
    DrawAltCached(screen, ignored, x, y);
    return currentFrame;
}

int32_t ADAnimation::AdvanceAndCheckPicture(int32_t flag, int32_t ignored1, int32_t ignored2) {
    Advance();
    CheckPicture(flag, ignored1, ignored2);
    return currentFrame;
}

// Appends a frame with no picture and returns its position, which is 0 for the first frame.
int32_t ADAnimation::AddFrame(int32_t imageId, int32_t xOffset, int32_t yOffset, int32_t pointX,
                              int32_t pointY, int32_t duration) {
    frames.push_back(ADAnimationFrame{imageId, xOffset, yOffset, pointX, pointY, duration, nullptr});
    return static_cast<int32_t>(frames.size()) - 1;
}

// Returns 0 when no frame is drawable, so an animation without resolved pictures has no size.
int32_t ADAnimation::Width() {
    const ADAnimationFrame* f = Drawable();
    return f == nullptr ? 0 : f->picture->Width();
}

int32_t ADAnimation::Height() {
    const ADAnimationFrame* f = Drawable();
    return f == nullptr ? 0 : f->picture->Height();
}

// Gives each resolved picture back to the cache. Nothing happens without a cache, and frames with
// no picture are skipped.
void ADAnimation::ReleaseImages(bool destroy) {
    if (imageCache == nullptr) {
        return;
    }
    for (const ADAnimationFrame& frame : frames) {
        if (frame.picture != nullptr) {
            imageCache->ReleaseImage(frame.picture, destroy);
        }
    }
}

// Takes the id, cache, frames and name from another ADAnimation; any other kind of animation
// leaves this one unchanged. The frames are appended to the existing list with their pictures
// cleared, so a copy needs ResolveImages before it can draw. The current frame and the countdown
// are not copied.
void ADAnimation::CopyFrom(ADBaseAnimation* other) {
    auto* source = dynamic_cast<ADAnimation*>(other);
    if (source == nullptr) {
        return;
    }
    animationId = source->animationId;
    imageCache = source->imageCache;
    // Reserve first: copying from ourselves must not read from a vector that is growing.
    frames.reserve(frames.size() + source->frames.size());
    const size_t count = source->frames.size();
    for (size_t i = 0; i < count; ++i) {
        ADAnimationFrame copy = source->frames[i];
        copy.picture = nullptr;
        frames.push_back(copy);
    }
    animationName = source->animationName;
}

// Returns 1 when the current picture reports a hit inside rect, and 0 when it does not or when
// nothing can be drawn.
int32_t ADAnimation::HitTest(const ADHitRect& rect) {
    const ADAnimationFrame* f = Drawable();
    if (f == nullptr) {
        return 0;
    }
    return f->picture->HitTest(rect.left, rect.top, rect.right, rect.bottom) ? 1 : 0;
}

// Passes the other animation's position relative to this one: at (10, 20) against (15, 18) the
// offset is (5, -2). Frame offsets are not added here.
bool ADAnimation::Collides(int32_t x, int32_t y, ADBaseAnimation* other, int32_t otherX, int32_t otherY) {
    ADBaseGEObject* mine = CurrentPicture();
    ADBaseGEObject* theirs = other == nullptr ? nullptr : other->CurrentPicture();
    if (mine == nullptr || theirs == nullptr) {
        return false;
    }
    return mine->Collides(theirs, otherX - x, otherY - y);
}

// Uses Current rather than Drawable, so the result is null both when no frame is current and when
// the current frame's picture is unresolved.
ADBaseGEObject* ADAnimation::CurrentPicture() {
    const ADAnimationFrame* f = Current();
    return f == nullptr ? nullptr : f->picture;
}

// Both outputs are set to zero first, so a false result still leaves them at 0.
bool ADAnimation::CurrentPoint(int32_t& pointX, int32_t& pointY) {
    pointX = 0;
    pointY = 0;
    const ADAnimationFrame* f = Current();
    if (f == nullptr) {
        return false;
    }
    pointX = f->pointX;
    pointY = f->pointY;
    return true;
}

// Returns false only when the sequence wraps back to frame 0, and true otherwise. With durations 3
// and 2: call 1 moves from -1 to frame 0 with countdown 3, and calls 2 and 3 count it down to 1.
// Call 4 moves to frame 1 with countdown 2, and call 5 counts it down to 1. Call 6 wraps to frame
// 0 with countdown 3 and returns false.
bool ADAnimation::Advance() {
    // Once a frame's duration kFrameHold is in the countdown, the frame stays current and nothing
    // below runs.
    if (countdown == kFrameHold) {
        return true;
    }
    // Nothing to move to: stay where we are and report a finished round, so that a caller waiting
    // for the end of the sequence does not wait for ever.
    if (frames.empty()) {
        return false;
    }
    // Count down; compared before subtracting so that no duration read from a file can overflow.
    if (countdown > 1) {
        --countdown;
        return true;
    }
    // A duration of 1, 0 or less never lifts the countdown above 1, so such a frame lasts for one
    // call only.
    ++currentFrame;
    if (currentFrame >= static_cast<int32_t>(frames.size())) {
        currentFrame = 0;
        countdown = frames.front().duration;
        return false;
    }
    countdown = frames[static_cast<size_t>(currentFrame)].duration;
    return true;
}

// Joins the fields with commas in the order index, imageId, xOffset, yOffset, pointX, pointY,
// duration. For example, frame 2 with image 7, duration 4 and the rest 0 gives "2,7,0,0,0,0,4". An
// index out of range gives null.
const char* ADAnimation::FrameText(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(frames.size())) {
        return nullptr;
    }
    const ADAnimationFrame& f = frames[static_cast<size_t>(index)];
    frameTextBuffer = std::to_string(index) + ',' + std::to_string(f.imageId) + ',' +
                      std::to_string(f.xOffset) + ',' + std::to_string(f.yOffset) + ',' +
                      std::to_string(f.pointX) + ',' + std::to_string(f.pointY) + ',' +
                      std::to_string(f.duration);
    return frameTextBuffer.c_str();
}
