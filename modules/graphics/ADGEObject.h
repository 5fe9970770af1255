#pragma once
// A graphic object: the picture objects of one image, obtained from the host, and every way of
// drawing them. Only the picture (HM_OBTAIN_IMAGE) is handed out by our host; the second and the
// alternate picture stay null unless a host answers their messages.
#include "ADBaseGE256.h"
#include "ADBaseGEObject.h"
#include "ADBaseScreen.h"

class ADGEObject final : public ADTopLevel<ADBaseGEObject> {
public:
    static constexpr const char* kObjectName = "ADGEObject";

    ADGEObject() = default;
    ~ADGEObject();

    bool LoadPictures(int32_t imageId, const std::string& fileName, const std::string& secondFileName,
                      ADBaseFileSystem* files) override;
    bool LoadPicturesEx(int32_t imageId, const std::string& fileName, const std::string& secondFileName,
                        int32_t mirrorFlag, ADBaseFileSystem* files) override;
    void Unload() override;
    ADBaseGE256* SecondPicture() override { return secondPicture; }
    ADBaseGE256* Picture() override { return picture; }
    int32_t DrawToDC(ADDeviceContext* dc, int32_t x, int32_t y, bool transparent) override;
    int32_t DrawAltToDC(ADDeviceContext* dc, int32_t x, int32_t y, bool transparent) override;
    int32_t DrawToBackSurface(ADBaseScreen* screen, int32_t x, int32_t y) override;
    int32_t DrawToSurface(ADBaseDirectDrawSurface* surface, int32_t x, int32_t y) override;
    int32_t DrawAltToSurface(ADBaseDirectDrawSurface* surface, int32_t x, int32_t y) override;
    int32_t DrawCached(ADBaseScreen* screen, int32_t x, int32_t y) override;
    int32_t DrawAltCached(ADBaseScreen* screen, int32_t x, int32_t y) override;
    int32_t CheckPicture(int32_t flag) override;
    int32_t Width() override;
    int32_t Height() override;
    bool HitTest(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    bool Collides(ADBaseGEObject* other, int32_t dx, int32_t dy) override;
    void MakeSecondPicture() override;

    // Destroys the screen-engine copies, so that the next cached draw builds them anew.
    void DropDisplayCopies();
    bool HasDisplayCopy() const { return displayCopy != nullptr; }

private:
    // Steps shared by both loads: the second picture, then the picture. False leaves everything unloaded.
    void LoadSecond(const std::string& secondFileName, ADBaseFileSystem* files);
    bool LoadMain(const std::string& fileName, ADBaseFileSystem* files);
    ADBaseGE256* Obtain(int32_t message);

    ADBaseGE256* secondPicture = nullptr;
    ADBaseGE256* picture = nullptr;
    ADBaseGE256* altPicture = nullptr;
    // Made by the screen engine for this object, destroyed here (ADDisplayCopy.h).
    ADSurfacePtr displayCopy;
    ADSurfacePtr altDisplayCopy;
};
