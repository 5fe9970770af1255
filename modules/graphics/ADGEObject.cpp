/*
 * Manages up to three host-provided picture objects for one image: the picture, a second picture
 * and an alternate picture. It also keeps two screen-engine copies that are built for cached
 * drawing. Each load first calls Unload, then loads the second picture and then the picture, and
 * calls Unload again if the picture fails. LoadPicturesEx also obtains an alternate picture and
 * can mirror both. Draw, size, hit and collision calls go to the pictures and return -1, 0 or
 * false when the picture they need is missing; Unload gives everything back, and the destructor
 * runs it.
 */
#include "ADGEObject.h"

#include <algorithm>

#include "ADBaseFileSystem.h"
#include "ADDisplayCopy.h"
#include "ADHostHelpers.h"

namespace {
// Gives false for a null file system or an empty name, so neither of them reaches FileExists.
bool Exists(ADBaseFileSystem* files, const std::string& name) {
    return files != nullptr && !name.empty() && files->FileExists(name);
}

// Turns a surface draw result into 1 or 0; the callers return -1 instead when no draw was
// attempted.
int32_t AsResult(bool drawn) {
    return drawn ? 1 : 0;
}
} // namespace

ADGEObject::~ADGEObject() {
    Unload();
}

// Callers treat a null result as the host not providing that kind of picture.
ADBaseGE256* ADGEObject::Obtain(int32_t message) {
    return ADObtainAs<ADBaseGE256>(*this, message);
}

// A missing file leaves the second picture null. A failed load goes through Unload, which gives
// back the second picture and drops the display copies, and the caller then goes on to load the
// picture.
void ADGEObject::LoadSecond(const std::string& secondFileName, ADBaseFileSystem* files) {
    if (!Exists(files, secondFileName)) {
        return;
    }
    secondPicture = Obtain(HM_OBTAIN_SECOND_IMAGE);
    if (secondPicture != nullptr && !secondPicture->Load(secondFileName, files)) {
        Unload();
    }
}

// Success is judged by IsLoaded, not by the return value of Load. A picture that was obtained but
// did not load stays set, and both callers then call Unload to give it back.
bool ADGEObject::LoadMain(const std::string& fileName, ADBaseFileSystem* files) {
    if (!Exists(files, fileName)) {
        return false;
    }
    picture = Obtain(HM_OBTAIN_IMAGE);
    if (picture == nullptr) {
        return false;
    }
    picture->Load(fileName, files);
    return picture->IsLoaded();
}

bool ADGEObject::LoadPicturesEx(int32_t id, const std::string& fileName, const std::string& secondFileName,
                                int32_t mirrorFlag, ADBaseFileSystem* files) {
    // A reload must not strand the pictures of the previous load with the host.
    Unload();
    // The id is stored before loading, so it stays set even when the load fails; LoadPictures
    // stores it only on success.
    imageId = id;
    LoadSecond(secondFileName, files);
    if (!LoadMain(fileName, files)) {
        Unload();
        return false;
    }
    // Only the value 1 mirrors; any other value loads the picture unmirrored.
    if (mirrorFlag == 1) {
        picture->Mirror();
    }
    // The alternate picture is optional: if it fails to load it is given back, and the call still
    // succeeds.
    altPicture = Obtain(HM_OBTAIN_ALT_IMAGE);
    if (altPicture != nullptr) {
        if (!altPicture->Load(fileName, files)) {
            ADGiveBack(*this, HM_RETURN_ALT_IMAGE, altPicture);
            altPicture = nullptr;
        } else if (mirrorFlag == 1) {
            altPicture->Mirror();
        }
    }
    return true;
}

bool ADGEObject::LoadPictures(int32_t id, const std::string& fileName, const std::string& secondFileName,
                              ADBaseFileSystem* files) {
    Unload();
    LoadSecond(secondFileName, files);
    if (!LoadMain(fileName, files)) {
        Unload();
        return false;
    }
    imageId = id;
    return true;
}

// Each pointer is cleared after it is given back, so a second call gives back no picture twice.
// The order is second picture, picture, then alternate picture.
void ADGEObject::Unload() {
    if (secondPicture != nullptr) {
        ADGiveBack(*this, HM_RETURN_SECOND_IMAGE, secondPicture);
        secondPicture = nullptr;
    }
    if (picture != nullptr) {
        ADReturnImage(*this, picture);
        picture = nullptr;
    }
    if (altPicture != nullptr) {
        ADGiveBack(*this, HM_RETURN_ALT_IMAGE, altPicture);
        altPicture = nullptr;
    }
    DropDisplayCopies();
}

void ADGEObject::DropDisplayCopies() {
    displayCopy.reset();
    altDisplayCopy.reset();
}

int32_t ADGEObject::DrawToDC(ADDeviceContext* dc, int32_t x, int32_t y, bool transparent) {
    if (picture == nullptr) {
        return -1;
    }
    return picture->DrawToDC(dc, x, y, transparent);
}

int32_t ADGEObject::DrawAltToDC(ADDeviceContext* dc, int32_t x, int32_t y, bool transparent) {
    if (altPicture == nullptr) {
        return -1;
    }
    return altPicture->DrawToDC(dc, x, y, transparent);
}

// Draws the whole picture, with a source rectangle from 0,0 at full width and height, onto the
// screen's back surface. The result is 1 if drawn, 0 if the surface refuses, and -1 when the
// picture, the screen or the back surface is missing.
int32_t ADGEObject::DrawToBackSurface(ADBaseScreen* screen, int32_t x, int32_t y) {
    if (picture == nullptr || screen == nullptr) {
        return -1;
    }
    ADBaseDirectDrawSurface* back = screen->BackSurface();
    if (back == nullptr) {
        return -1;
    }
    return AsResult(back->DrawPicture(x, y, picture, 0, 0, picture->Width(), picture->Height()));
}

int32_t ADGEObject::DrawToSurface(ADBaseDirectDrawSurface* surface, int32_t x, int32_t y) {
    if (picture == nullptr || surface == nullptr) {
        return -1;
    }
    return AsResult(surface->DrawPicture(x, y, picture, 0, 0, picture->Width(), picture->Height()));
}

int32_t ADGEObject::DrawAltToSurface(ADBaseDirectDrawSurface* surface, int32_t x, int32_t y) {
    if (picture == nullptr || surface == nullptr) {
        return -1;
    }
    return AsResult(surface->DrawAltPicture(x, y, altPicture, 0, 0, picture->Width(), picture->Height()));
}

// Returns 0 when drawn, where the surface draws return 1. The lambda is how ADDrawDisplayCopy gets
// a new screen copy of the picture.
int32_t ADGEObject::DrawCached(ADBaseScreen* screen, int32_t x, int32_t y) {
    if (screen == nullptr || picture == nullptr) {
        return -1;
    }
    // An engine that cannot make the copy leaves nothing to draw; say so instead of drawing null.
    const bool drawn = ADDrawDisplayCopy(*screen, displayCopy, x, y,
                                         [&] { return screen->CreateSurfaceFromPicture(picture); });
    return drawn ? 0 : -1;
}

int32_t ADGEObject::DrawAltCached(ADBaseScreen* screen, int32_t x, int32_t y) {
    if (screen == nullptr || altPicture == nullptr) {
        return -1;
    }
    const bool drawn = ADDrawDisplayCopy(*screen, altDisplayCopy, x, y, [&] {
        return screen->CreateSurfaceFromAltPicture(x, y, 0, 0, altPicture);
    });
    return drawn ? 0 : -1;
}

// Returns 0 only when flag is non-zero and a picture is present, and -1 otherwise.
int32_t ADGEObject::CheckPicture(int32_t flag) {
    return flag != 0 && picture != nullptr ? 0 : -1;
}

int32_t ADGEObject::Width() {
    return picture == nullptr ? 0 : picture->Width();
}

int32_t ADGEObject::Height() {
    return picture == nullptr ? 0 : picture->Height();
}

// Rejects a top row outside 0..height-1, a left at or past the width, and a negative right or
// bottom. For example, with width 8, top 2 and left -3 it scans buffer pixels 16 to 23.
bool ADGEObject::HitTest(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (picture == nullptr || picture->Pixels() == nullptr) {
        return false;
    }
    const int32_t width = picture->Width();
    if (right < 0 || bottom < 0 || left >= width || top < 0 || top >= picture->Height()) {
        return false;
    }
    // top names a stored row (counted from the bottom); the scan runs to the row's end.
    const uint8_t* row = picture->Pixels() + static_cast<size_t>(top) * static_cast<size_t>(width);
    return std::any_of(row + std::max(left, 0), row + width, [](uint8_t pixel) { return pixel != 0; });
}

// dx and dy give the other picture's position relative to this one, the way ADAnimation::Collides
// computes them.
bool ADGEObject::Collides(ADBaseGEObject* other, int32_t dx, int32_t dy) {
    if (other == nullptr || picture == nullptr) {
        return false;
    }
    ADBaseGE256* otherPicture = other->Picture();
    if (otherPicture == nullptr) {
        return false;
    }
    return picture->Collides(otherPicture, dx, dy);
}

// Does nothing when there is no picture or a second picture already exists. If Create fails, the
// new object is given back and the second picture stays null.
void ADGEObject::MakeSecondPicture() {
    if (picture == nullptr || secondPicture != nullptr) {
        return;
    }
    secondPicture = Obtain(HM_OBTAIN_SECOND_IMAGE);
    if (secondPicture == nullptr) {
        return;
    }
    // The second picture becomes a copy of the picture (copying the other way round would wipe the
    // picture with the new, empty one).
    if (secondPicture->Create(picture->Width(), picture->Height())) {
        secondPicture->CopyPixels(picture);
    } else {
        ADGiveBack(*this, HM_RETURN_SECOND_IMAGE, secondPicture);
        secondPicture = nullptr;
    }
}
