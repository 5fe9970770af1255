#pragma once
// The screen engine (4011): composes frames on a back surface of the play size and presents them.
#include <cstdint>
#include <string>

#include "ADPluginObject.h"

class ADBaseGE256;
class ADBaseFileObject;
class ADDeviceContext;
class ADGameView;

// A picture prepared for drawing onto the back surface; owned by whoever asked for it.
class ADBaseDirectDrawSurface {
public:
    virtual ~ADBaseDirectDrawSurface() = default;
    // True when the surface must be rebuilt from its picture.
    virtual bool IsLost() { return false; }
    virtual bool DrawPicture(int32_t /*x*/, int32_t /*y*/, ADBaseGE256* /*picture*/, int32_t /*sx*/,
                             int32_t /*sy*/, int32_t /*width*/, int32_t /*height*/) {
        return false;
    }
    virtual bool DrawAltPicture(int32_t /*x*/, int32_t /*y*/, ADPluginObject* /*picture*/, int32_t /*sx*/,
                                int32_t /*sy*/, int32_t /*width*/, int32_t /*height*/) {
        return false;
    }
};

// Messages the screen engine answers through HandleMessage (aids for debugging and screenshots).
enum ScreenMessage : int32_t {
    // param2: the path (UTF-8) of a PNG file that receives the back surface; true when it was written.
    SM_WRITE_PNG = 40110,
};

class ADBaseScreen : public ADPluginObject {
public:
    // hostWindow: the host's main window object; view: where Present hands the frames.
    virtual bool OpenScreen(void* /*hostWindow*/, ADGameView* /*view*/, int32_t /*width*/, int32_t /*height*/,
                            int32_t /*bitsPerPixel*/, int32_t /*flags*/, int32_t /*windowed*/) {
        return false;
    }
    virtual void CloseScreen() {}
    virtual void WindowMoved() {}
    virtual ADBaseDirectDrawSurface* BackSurface() { return nullptr; }
    virtual void Present() {}
    virtual void SetTransparentIndex(int32_t /*index*/) {}
    virtual void Clear(int32_t /*index*/) {}
    virtual ADDeviceContext* GetDC() { return nullptr; }
    virtual void ReleaseDC(ADDeviceContext* /*dc*/) {}
    virtual ADBaseDirectDrawSurface* CreateSurfaceFromPicture(ADBaseGE256* /*picture*/) { return nullptr; }
    virtual ADBaseDirectDrawSurface* CreateSurfaceFromAltPicture(int32_t /*x*/, int32_t /*y*/, int32_t /*a*/,
                                                                 int32_t /*b*/, ADPluginObject* /*picture*/) {
        return nullptr;
    }
    virtual void DrawSurface(int32_t /*x*/, int32_t /*y*/, int32_t /*a*/, int32_t /*b*/,
                             ADBaseDirectDrawSurface* /*surface*/) {}
    virtual bool LoadPalette(const std::string& /*name*/, ADBaseFileObject* /*file*/) { return false; }
    virtual bool SelectPalette(const std::string& /*name*/) { return false; }
    virtual void DrawPicturePart(int32_t /*x*/, int32_t /*y*/, int32_t /*sx*/, int32_t /*sy*/,
                                 ADBaseGE256* /*picture*/, int32_t /*width*/, int32_t /*height*/) {}
    virtual ADBaseDirectDrawSurface* CopyBackSurface() { return nullptr; }

protected:
    ~ADBaseScreen() = default;
};
