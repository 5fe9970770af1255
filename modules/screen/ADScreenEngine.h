#pragma once
// The screen engine: a 32-bit back surface of the play size on which frames are composed from palette
// pictures, surfaces and device-context drawing, and handed to the game view by Present.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ADBaseScreen.h"
#include "ADPresentedFrame.h"
#include "ADScreenState.h"
#include "ADScreenSurface.h"

class ADScreenEngine final : public ADBaseScreen {
public:
    ADScreenEngine();
    ~ADScreenEngine();

    bool HandleMessage(int32_t message, int32_t param1, void* param2) override;

    bool OpenScreen(void* hostWindow, ADGameView* view, int32_t width, int32_t height, int32_t bitsPerPixel,
                    int32_t flags, int32_t windowed) override;
    void CloseScreen() override;
    void WindowMoved() override {}
    ADBaseDirectDrawSurface* BackSurface() override { return back.get(); }
    void Present() override;
    void SetTransparentIndex(int32_t index) override;
    void Clear(int32_t index) override;
    ADDeviceContext* GetDC() override;
    void ReleaseDC(ADDeviceContext* dc) override;
    ADBaseDirectDrawSurface* CreateSurfaceFromPicture(ADBaseGE256* picture) override;
    ADBaseDirectDrawSurface* CreateSurfaceFromAltPicture(int32_t, int32_t, int32_t, int32_t,
                                                         ADPluginObject*) override {
        return nullptr;
    }
    void DrawSurface(int32_t x, int32_t y, int32_t a, int32_t b, ADBaseDirectDrawSurface* surface) override;
    bool LoadPalette(const std::string& name, ADBaseFileObject* file) override;
    bool SelectPalette(const std::string& name) override;
    void DrawPicturePart(int32_t x, int32_t y, int32_t sx, int32_t sy, ADBaseGE256* picture, int32_t width,
                         int32_t height) override;
    ADBaseDirectDrawSurface* CopyBackSurface() override;

    bool WriteBackSurfacePng(const std::string& path) const;

private:
    std::shared_ptr<ADScreenState> state;
    std::unique_ptr<ADScreenSurface> back;
    ADGameView* view = nullptr;
    std::vector<std::unique_ptr<ADDeviceContext>> contexts;
    // Registered palettes by lower-cased name.
    std::map<std::string, ADColourTable> palettes;
    std::string selectedName;
    std::string dumpPath;
    // What the view shows.
    ADPresentedFrame presented;

    // Notes on the back surface what the contexts drew since they were lent or last asked.
    void NoteContextDrawing(ADDeviceContext& dc);
};
