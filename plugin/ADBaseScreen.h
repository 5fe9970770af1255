#pragma once
// The screen engine (4011): composes frames on a back surface of the play size and presents them.
#include <cstdint>
#include <memory>
#include <string>

#include "ADPluginObject.h"

class ADBaseGE256;
class ADBaseFileObject;
class ADDeviceContext;
class ADGameView;

// A picture prepared for drawing onto the back surface. Unlike the plug-in objects, a surface made by
// CreateSurfaceFromPicture, CreateSurfaceFromAltPicture or CopyBackSurface belongs to the caller that
// asked for it: the caller keeps it in an ADSurfacePtr and destroys it through this public virtual
// destructor, whose code is the screen module's. So every surface must be gone before that module is
// unloaded (the host's teardown gives back every holder first). The back surface (BackSurface) is
// only lent and stays the engine's. A surface may outlive its screen: it then reports IsLost, and
// its holder makes a new one (ADDisplayCopy.h).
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

// The owning handle of a surface the screen engine made for its caller.
using ADSurfacePtr = std::unique_ptr<ADBaseDirectDrawSurface>;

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
    // Lent: the engine keeps the back surface until CloseScreen or its destruction.
    virtual ADBaseDirectDrawSurface* BackSurface() { return nullptr; }
    virtual void Present() {}
    virtual void SetTransparentIndex(int32_t /*index*/) {}
    virtual void Clear(int32_t /*index*/) {}
    // The engine's device context on the back surface; given back with ReleaseDC before Present.
    virtual ADDeviceContext* GetDC() { return nullptr; }
    virtual void ReleaseDC(ADDeviceContext* /*dc*/) {}
    // A new surface owned by the caller (hold it in an ADSurfacePtr); null when none can be made.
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
    // A new surface holding the back surface as it is now, owned by the caller like the ones above.
    virtual ADBaseDirectDrawSurface* CopyBackSurface() { return nullptr; }

protected:
    ~ADBaseScreen() = default;
};
