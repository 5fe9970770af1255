#pragma once
// The character object (type 8001): an animated figure with numbered actions. Each action is an
// animation of the character's own animation set, a step (dx, dy) added at the end of each cycle,
// and an optional sound whose volume follows the distance to a listener.
#include <cstdint>
#include <string>

#include "ADPluginObject.h"

class ADBaseAnimation;
class ADBaseDirectDrawSurface;
class ADBaseFileSystem;
class ADBaseImageCache;
class ADBaseScreen;
class ADBaseSound;
class ADDeviceContext;
class ADPolygon;
struct ADHitRect;

// A box in level pixels (left, top, right, bottom).
struct ADCharacterBox {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

class ADBaseCharacter : public ADPluginObject {
public:
    // False when the file does not exist; the object then keeps what it had.
    virtual bool Load(ADBaseImageCache* /*cache*/, const std::string& /*fileName*/,
                      const std::string& /*baseDir*/, ADBaseFileSystem* /*files*/, ADBaseSound* /*sound*/) {
        return false;
    }
    virtual void Unload() {}
    virtual void Spare() {}
    virtual void SetAction(int32_t /*number*/) {}
    virtual int32_t Action() { return 0; }
    virtual void SetPosition(int32_t /*layer*/, int32_t /*x*/, int32_t /*y*/) {}
    virtual bool GetPosition(int32_t& layer, int32_t& x, int32_t& y) {
        layer = x = y = 0;
        return false;
    }
    // The Play operations advance and draw, and report true at the animation's last frame.
    virtual bool PlayAltToDC(ADDeviceContext* /*dc*/) { return false; }
    virtual bool PlayToBackSurface(ADBaseScreen* /*screen*/) { return false; }
    virtual bool PlayAltToSurface(ADBaseDirectDrawSurface* /*surface*/) { return false; }
    virtual bool Walk() { return false; }
    virtual bool PlayInView(ADBaseScreen* /*screen*/, int32_t /*left*/, int32_t /*top*/, int32_t /*right*/,
                            int32_t /*bottom*/) {
        return false;
    }
    virtual bool PlayAltInView(ADBaseScreen* /*screen*/, int32_t /*left*/, int32_t /*top*/, int32_t /*right*/,
                               int32_t /*bottom*/) {
        return false;
    }
    virtual int32_t Width() { return 0; }
    virtual int32_t Height() { return 0; }
    // Moves the rectangle into the character's own frame (in place) and asks the current picture.
    virtual int32_t HitTest(ADHitRect& /*rect*/) { return 0; }
    virtual bool TouchesPolygon(ADPolygon* /*polygon*/) { return false; }
    // Picture-exact overlap of the two current frames.
    virtual bool CollidesWith(ADBaseCharacter* /*other*/) { return false; }
    virtual bool CollidesWithAnimation(ADBaseAnimation* /*animation*/, int32_t /*ax*/, int32_t /*ay*/) {
        return false;
    }
    virtual bool Bounds(ADCharacterBox& /*box*/) { return false; }
    // False on the call that wraps round to frame 0 (and without animation).
    virtual bool Advance() { return false; }
    virtual int32_t CurrentFrame() { return 0; }
    virtual bool SetFrame(int32_t /*index*/) { return false; }
    virtual void CurrentPoint(int32_t& px, int32_t& py) { px = py = 0; }
    virtual bool DrawAt(ADBaseScreen* /*screen*/, int32_t /*sx*/, int32_t /*sy*/) { return false; }
    virtual bool DrawInView(ADBaseScreen* /*screen*/, int32_t /*left*/, int32_t /*top*/, int32_t /*right*/,
                            int32_t /*bottom*/) {
        return false;
    }
    virtual void UpdateSound() {}
    virtual void StopSound() {}
    // The sound's volume falls with the (Chebyshev) distance to the listener.
    virtual void SetListener(int32_t /*lx*/, int32_t /*ly*/) {}
    // The character file's Logic value (-1 when it has none): what kind of figure this is, for the
    // level (kCheckpointLogic: a checkpoint flag).
    virtual int32_t Logic() { return -1; }

protected:
    ~ADBaseCharacter() = default;
};
