#pragma once
// A graphic object (type 7001): one image of the game with its picture objects, its image id and the
// number of users sharing it, and one operation per way of drawing it. Made and destroyed only by an
// image cache (ADBaseImageCache.h); its pictures are obtained from the host and given back by the
// object itself, and the display copies of the cached draws are surfaces it owns (ADDisplayCopy.h).
#include <cstdint>
#include <string>

#include "ADPluginObject.h"

class ADBaseDirectDrawSurface;
class ADBaseFileSystem;
class ADBaseGE256;
class ADBaseScreen;
class ADDeviceContext;

// Messages for the second and the alternate picture. The host of this game answers none of them, so
// those pictures stay null; a host that hands them out gives objects with the picture operations.
enum GEObjectMessage : int32_t {
    HM_OBTAIN_ALT_IMAGE = 30110,
    HM_RETURN_ALT_IMAGE = 30120,
    HM_OBTAIN_SECOND_IMAGE = 30130,
    HM_RETURN_SECOND_IMAGE = 30140,
};

class ADBaseGEObject : public ADPluginObject {
public:
    int32_t imageId = -1; // -1 until a load succeeds
    int32_t useCount = 0; // kept by the image cache

    virtual bool LoadPictures(int32_t /*imageId*/, const std::string& /*fileName*/,
                              const std::string& /*secondFileName*/, ADBaseFileSystem* /*files*/) {
        return false;
    }
    virtual bool LoadPicturesEx(int32_t /*imageId*/, const std::string& /*fileName*/,
                                const std::string& /*secondFileName*/, int32_t /*mirrorFlag*/,
                                ADBaseFileSystem* /*files*/) {
        return false;
    }
    virtual void Unload() {}
    virtual ADBaseGE256* SecondPicture() { return nullptr; }
    virtual ADBaseGE256* Picture() { return nullptr; }
    virtual int32_t DrawToDC(ADDeviceContext* /*dc*/, int32_t /*x*/, int32_t /*y*/, bool /*transparent*/) {
        return 0;
    }
    virtual int32_t DrawAltToDC(ADDeviceContext* /*dc*/, int32_t /*x*/, int32_t /*y*/, bool /*transparent*/) {
        return 0;
    }
    virtual int32_t DrawToBackSurface(ADBaseScreen* /*screen*/, int32_t /*x*/, int32_t /*y*/) { return 0; }
    virtual int32_t DrawToSurface(ADBaseDirectDrawSurface* /*surface*/, int32_t /*x*/, int32_t /*y*/) {
        return 0;
    }
    virtual int32_t DrawAltToSurface(ADBaseDirectDrawSurface* /*surface*/, int32_t /*x*/, int32_t /*y*/) {
        return 0;
    }
    virtual int32_t DrawCached(ADBaseScreen* /*screen*/, int32_t /*x*/, int32_t /*y*/) { return 0; }
    virtual int32_t DrawAltCached(ADBaseScreen* /*screen*/, int32_t /*x*/, int32_t /*y*/) { return 0; }
    virtual int32_t CheckPicture(int32_t /*flag*/) { return 0; }
    virtual int32_t Width() { return 0; }
    virtual int32_t Height() { return 0; }
    // Rows count from the bottom of the picture, as the pixels are stored.
    virtual bool HitTest(int32_t /*left*/, int32_t /*top*/, int32_t /*right*/, int32_t /*bottom*/) {
        return false;
    }
    virtual bool Collides(ADBaseGEObject* /*other*/, int32_t /*dx*/, int32_t /*dy*/) { return false; }
    virtual void MakeSecondPicture() {}

protected:
    ~ADBaseGEObject() = default;
};
