#pragma once
// An animation (type 7002): a numbered, named sequence of frames, each naming a picture by image id,
// an offset, a point for its users and how many steps it stays current. An animation belongs to the
// set that made it (ADBaseAnimations.h): a template is only lent, a copy is its caller's until given
// back through DestroyCopy. The frames' pictures are borrowed from an image cache (ResolveImages);
// ReleaseImages gives them back.
#include <cstdint>
#include <string>

#include "ADPluginObject.h"

class ADBaseDirectDrawSurface;
class ADBaseGEObject;
class ADBaseImageCache;
class ADBaseScreen;
class ADDeviceContext;

// The rectangle handed on to the current picture's HitTest.
struct ADHitRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

// A duration that holds its frame until the owner moves on with SetFrame.
inline constexpr int32_t kFrameHold = -9;

class ADBaseAnimation : public ADPluginObject {
public:
    int32_t animationId = -1;

    virtual bool Bind(ADBaseImageCache* /*cache*/, int32_t id) {
        animationId = id;
        return false;
    }
    virtual void Reset() {}
    virtual void ResolveImages() {}
    virtual int32_t DrawToDC(ADDeviceContext* /*dc*/, int32_t /*x*/, int32_t /*y*/, bool /*transparent*/) {
        return 0;
    }
    virtual int32_t DrawAltToDC(ADDeviceContext* /*dc*/, int32_t /*x*/, int32_t /*y*/, bool /*transparent*/) {
        return 0;
    }
    virtual int32_t DrawToBackSurface(ADBaseScreen* /*screen*/, int32_t /*x*/, int32_t /*y*/) { return 0; }
    virtual int32_t DrawAltToSurface(ADBaseDirectDrawSurface* /*surface*/, int32_t /*x*/, int32_t /*y*/) {
        return 0;
    }
    virtual int32_t DrawToSurface(ADBaseDirectDrawSurface* /*surface*/, int32_t /*x*/, int32_t /*y*/) {
        return 0;
    }
    virtual int32_t DrawCached(ADBaseScreen* /*screen*/, int32_t /*ignored*/, int32_t /*x*/, int32_t /*y*/) {
        return 0;
    }
    virtual int32_t DrawAltCached(ADBaseScreen* /*screen*/, int32_t /*ignored*/, int32_t /*x*/,
                                  int32_t /*y*/) {
        return 0;
    }
    virtual int32_t CheckPicture(int32_t /*flag*/, int32_t /*ignored1*/, int32_t /*ignored2*/) { return 0; }
    virtual int32_t SetFrame(int32_t /*index*/) { return 0; }
    virtual int32_t CurrentFrame() { return 0; }
    virtual int32_t FrameCount() { return 0; }
    // Each advances, draws, and returns the current frame index after advancing.
    virtual int32_t AdvanceAndDrawToDC(ADDeviceContext* /*dc*/, int32_t /*x*/, int32_t /*y*/,
                                       bool /*transparent*/) {
        return 0;
    }
    virtual int32_t AdvanceAndDrawAltToDC(ADDeviceContext* /*dc*/, int32_t /*x*/, int32_t /*y*/,
                                          bool /*transparent*/) {
        return 0;
    }
    virtual int32_t AdvanceAndDrawToBackSurface(ADBaseScreen* /*screen*/, int32_t /*x*/, int32_t /*y*/) {
        return 0;
    }
    virtual int32_t AdvanceAndDrawAltToSurface(ADBaseDirectDrawSurface* /*surface*/, int32_t /*x*/,
                                               int32_t /*y*/) {
        return 0;
    }
    virtual int32_t AdvanceAndDrawToSurface(ADBaseDirectDrawSurface* /*surface*/, int32_t /*x*/,
                                            int32_t /*y*/) {
        return 0;
    }
    virtual int32_t AdvanceAndDrawCached(ADBaseScreen* /*screen*/, int32_t /*ignored*/, int32_t /*x*/,
                                         int32_t /*y*/) {
        return 0;
    }
    virtual int32_t AdvanceAndDrawAltCached(ADBaseScreen* /*screen*/, int32_t /*ignored*/, int32_t /*x*/,
                                            int32_t /*y*/) {
        return 0;
    }
    virtual int32_t AdvanceAndCheckPicture(int32_t /*flag*/, int32_t /*ignored1*/, int32_t /*ignored2*/) {
        return 0;
    }
    virtual int32_t AddFrame(int32_t /*imageId*/, int32_t /*xOffset*/, int32_t /*yOffset*/,
                             int32_t /*pointX*/, int32_t /*pointY*/, int32_t /*duration*/) {
        return 0;
    }
    virtual int32_t Width() { return 0; }
    virtual int32_t Height() { return 0; }
    virtual void ReleaseImages(bool /*destroy*/) {}
    virtual void CopyFrom(ADBaseAnimation* /*other*/) {}
    virtual int32_t HitTest(const ADHitRect& /*rect*/) { return 0; }
    virtual bool Collides(int32_t /*x*/, int32_t /*y*/, ADBaseAnimation* /*other*/, int32_t /*otherX*/,
                          int32_t /*otherY*/) {
        return false;
    }
    virtual ADBaseGEObject* CurrentPicture() { return nullptr; }
    virtual bool CurrentPoint(int32_t& pointX, int32_t& pointY) {
        pointX = 0;
        pointY = 0;
        return false;
    }
    // False on the call that wraps round to frame 0.
    virtual bool Advance() { return false; }
    virtual std::string Name() { return {}; }
    // "index,image id,x offset,y offset,point x,point y,duration"; null outside the frame list. The text
    // lives in one module-wide buffer that the next call overwrites.
    virtual const char* FrameText(int32_t /*index*/) { return nullptr; }

protected:
    ~ADBaseAnimation() = default;
};
