/*
 * Declares ADAnimation, which owns its frame list and borrows the image cache along with the
 * pictures it hands out. Its state is the frames, the current index, the countdown of Advance
 * calls left on the current frame, and a name. Frames must be added after Bind, because Bind
 * empties the list, and ResolveImages must run after them before anything can be drawn. Frames and
 * Countdown give read-only access to that state, and ADAnimations::Load sets the name through
 * SetName.
 */
#pragma once
// An animation: frames advanced once per game step and drawn through their graphic objects.
#include <string>
#include <vector>

#include "ADAnimationFrame.h"
#include "ADBaseAnimation.h"

// Being final means the dynamic_casts in CopyFrom and DestroyCopy accept only this exact class.
class ADAnimation final : public ADBaseAnimation {
public:
    // Set as the object name of each animation that ADAnimations creates.
    static constexpr const char* kObjectName = "ADAnimation";

    ADAnimation() = default;
    // Frames go with the animation; their pictures stay with the cache (ReleaseImages gives them back).
    ~ADAnimation() = default;

    bool Bind(ADBaseImageCache* cache, int32_t id) override;
    void Reset() override;
    void ResolveImages() override;
    int32_t DrawToDC(ADDeviceContext* dc, int32_t x, int32_t y, bool transparent) override;
    int32_t DrawAltToDC(ADDeviceContext* dc, int32_t x, int32_t y, bool transparent) override;
    int32_t DrawToBackSurface(ADBaseScreen* screen, int32_t x, int32_t y) override;
    int32_t DrawAltToSurface(ADBaseDirectDrawSurface* surface, int32_t x, int32_t y) override;
    int32_t DrawToSurface(ADBaseDirectDrawSurface* surface, int32_t x, int32_t y) override;
    int32_t DrawCached(ADBaseScreen* screen, int32_t ignored, int32_t x, int32_t y) override;
    int32_t DrawAltCached(ADBaseScreen* screen, int32_t ignored, int32_t x, int32_t y) override;
    int32_t CheckPicture(int32_t flag, int32_t ignored1, int32_t ignored2) override;
    int32_t SetFrame(int32_t index) override;
    // Stays -1 until the first Advance, or until SetFrame moves it within a non-empty list.
    int32_t CurrentFrame() override { return currentFrame; }
    int32_t FrameCount() override { return static_cast<int32_t>(frames.size()); }
    int32_t AdvanceAndDrawToDC(ADDeviceContext* dc, int32_t x, int32_t y, bool transparent) override;
    int32_t AdvanceAndDrawAltToDC(ADDeviceContext* dc, int32_t x, int32_t y, bool transparent) override;
    int32_t AdvanceAndDrawToBackSurface(ADBaseScreen* screen, int32_t x, int32_t y) override;
    int32_t AdvanceAndDrawAltToSurface(ADBaseDirectDrawSurface* surface, int32_t x, int32_t y) override;
    int32_t AdvanceAndDrawToSurface(ADBaseDirectDrawSurface* surface, int32_t x, int32_t y) override;
    int32_t AdvanceAndDrawCached(ADBaseScreen* screen, int32_t ignored, int32_t x, int32_t y) override;
    int32_t AdvanceAndDrawAltCached(ADBaseScreen* screen, int32_t ignored, int32_t x, int32_t y) override;
    int32_t AdvanceAndCheckPicture(int32_t flag, int32_t ignored1, int32_t ignored2) override;
    int32_t AddFrame(int32_t imageId, int32_t xOffset, int32_t yOffset, int32_t pointX, int32_t pointY,
                     int32_t duration) override;
    int32_t Width() override;
    int32_t Height() override;
    void ReleaseImages(bool destroy) override;
    void CopyFrom(ADBaseAnimation* other) override;
    int32_t HitTest(const ADHitRect& rect) override;
    bool Collides(int32_t x, int32_t y, ADBaseAnimation* other, int32_t otherX, int32_t otherY) override;
    ADBaseGEObject* CurrentPicture() override;
    bool CurrentPoint(int32_t& pointX, int32_t& pointY) override;
    bool Advance() override;
    std::string Name() override { return animationName; }
    // The text buffer is shared by every ADAnimation, so a call on one animation overwrites text
    // returned for another.
    const char* FrameText(int32_t index) override;

    void SetName(std::string text) { animationName = std::move(text); }
    const std::vector<ADAnimationFrame>& Frames() const { return frames; }
    // The number of Advance calls left on the current frame, or kFrameHold while that frame is
    // held.
    int32_t Countdown() const { return countdown; }

private:
    const ADAnimationFrame* Current() const;
    // The current frame when it has a picture to draw, else null.
    const ADAnimationFrame* Drawable() const;

    // Index into frames, where -1 means no frame; in that state every draw returns -1.
    int32_t currentFrame = -1;
    std::vector<ADAnimationFrame> frames;
    // Borrowed: ResolveImages looks pictures up in it and ReleaseImages gives them back to it.
    ADBaseImageCache* imageCache = nullptr;
    // Starts at 0, so the first Advance moves straight to frame 0.
    int32_t countdown = 0;
    std::string animationName;
};
