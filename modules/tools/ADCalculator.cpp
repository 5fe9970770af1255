/*
 * Puts the calculator on screen as a draggable face picture with a keypad and a display, and turns
 * clicks and keyboard keys into key codes for ADCalcBrain. SetFileSystem loads the face and the
 * pressed-key picture and creates the display and brain; until it has run, input does nothing. It
 * also builds keysUp, a copy of the face's keypad area as it looks unpressed. A click on a key
 * paints that key from keysDown into the face, and MouseUp paints the whole keypad back from
 * keysUp. Every change to face drops faceSurface, so DrawLayered makes a new surface from the
 * changed picture.
 */
#include "ADCalculator.h"

#include "ADBaseGE256.h"
#include "ADBaseScreen.h"
#include "ADHostHelpers.h"
#include "ADKeyState.h"

namespace {
// Keypad rows top to bottom; -1 is the on/off key, which depends on the display.
const int32_t kKeypad[5][5] = {
    {CK_MEMORY_CLEAR, CK_MEMORY_RECALL, CK_MEMORY_PLUS, CK_MEMORY_MINUS, -1},
    {CK_DIGIT0 + 7, CK_DIGIT0 + 8, CK_DIGIT0 + 9, CK_BACK, CK_CLEAR},
    {CK_DIGIT0 + 4, CK_DIGIT0 + 5, CK_DIGIT0 + 6, CK_MULTIPLY, CK_DIVIDE},
    {CK_DIGIT0 + 1, CK_DIGIT0 + 2, CK_DIGIT0 + 3, CK_ADD, CK_SUBTRACT},
    {CK_DIGIT0, CK_POINT, CK_PI, CK_EQUALS, CK_PERCENT},
};

struct KeyRange {
    int32_t first, last; // virtual key codes
    int32_t key;         // key code of the first; digits count up
};
// Virtual key ranges mapped to calculator keys; inside a digit range the offset is added, so
// virtual key 52 gives CK_DIGIT0 + 4 = 14, and 100 gives 14 as well. The first range that matches
// wins.
const KeyRange kKeyboard[] = {
    {13, 13, CK_EQUALS},     {61, 61, CK_EQUALS},  {37, 37, CK_PERCENT},  {42, 42, CK_MULTIPLY},
    {106, 106, CK_MULTIPLY}, {43, 43, CK_ADD},     {107, 107, CK_ADD},    {45, 45, CK_SUBTRACT},
    {109, 109, CK_SUBTRACT}, {47, 47, CK_DIVIDE},  {111, 111, CK_DIVIDE}, {48, 57, CK_DIGIT0},
    {96, 105, CK_DIGIT0},    {80, 80, CK_PI},      {108, 108, CK_POINT},  {110, 110, CK_POINT},
    {188, 188, CK_POINT},    {190, 190, CK_POINT},
};
} // namespace

// Hands each picture it obtained back to the host, then frees the cached surface.
ADCalculator::~ADCalculator() {
    for (ADBaseGE256* picture : {face, keysDown, keysUp}) {
        if (picture != nullptr) {
            ADReturnImage(*this, picture);
        }
    }
    DropFaceSurface();
}

void ADCalculator::DropFaceSurface() {
    delete faceSurface;
    faceSurface = nullptr;
}

void ADCalculator::SetFileSystem(ADBaseFileSystem* fileSystem) {
    files = fileSystem;
    // The pictures are obtained only once; a later call only replaces the file system pointer.
    if (files == nullptr || face != nullptr) {
        return;
    }
    face = static_cast<ADBaseGE256*>(ADObtainImage(*this));
    if (face == nullptr) {
        return;
    }
    keysDown = static_cast<ADBaseGE256*>(ADObtainImage(*this));
    keysUp = static_cast<ADBaseGE256*>(ADObtainImage(*this));
    face->Load("calculator.bmp", files);
    if (keysDown != nullptr) {
        keysDown->Load("calcbtnsdown.bmp", files);
        // keysUp gets the size of keysDown and is filled from the face's keypad area, so it holds
        // the keys as they look before any click paints on the face.
        if (keysUp != nullptr && keysUp->Create(keysDown->Width(), keysDown->Height())) {
            keysUp->DrawOpaquePart(0, 0, face, kKeypadLeft, kKeypadTop, kKeypadSize, kKeypadSize);
        }
    }
    display = std::make_unique<ADCalcDisplay>();
    brain = std::make_unique<ADCalcBrain>(*display);
    SetCanvasSize(face->Width(), face->Height());
}

int32_t ADCalculator::KeyAt(int32_t column, int32_t row) const {
    const int32_t key = kKeypad[row][column];
    if (key >= 0) {
        return key;
    }
    // The -1 slot becomes CK_OFF while the display is on and CK_ON otherwise, which includes the
    // time before the display exists.
    return display != nullptr && display->on ? CK_OFF : CK_ON;
}

int32_t ADCalculator::KeyForVirtualKey(int32_t virtualKey, bool shift) {
    // Codes 8 and 46 both mean back, or clear while shift is held.
    if (virtualKey == 8 || virtualKey == 46) {
        return shift ? CK_CLEAR : CK_BACK;
    }
    for (const KeyRange& range : kKeyboard) {
        if (virtualKey >= range.first && virtualKey <= range.last) {
            return range.key + (virtualKey - range.first);
        }
    }
    return -1;
}

int32_t ADCalculator::MouseDown(int32_t px, int32_t py) {
    if (face == nullptr || brain == nullptr) {
        return TA_NONE;
    }
    const int32_t dx = px - x;
    const int32_t dy = py - y;
    if (dx < 0 || dx > face->Width() || dy < 0 || dy > face->Height()) {
        return TA_NONE;
    }
    if (dx >= kKeypadLeft && dx < kKeypadLeft + kKeypadSize && dy >= kKeypadTop &&
        dy < kKeypadTop + kKeypadSize) {
        // Counts whole key cells from the keypad's top-left corner: a point two and a half key
        // sizes right of kKeypadLeft gives column 2.
        const int32_t column = (dx - kKeypadLeft) / kKeySize;
        const int32_t row = (dy - kKeypadTop) / kKeySize;
        if (keysDown != nullptr) {
            face->DrawOpaquePart(kKeypadLeft + kKeySize * column, kKeypadTop + kKeySize * row, keysDown,
                                 kKeySize * column, kKeySize * row, kKeySize, kKeySize);
        }
        // The face has changed, so the layered surface made from it is out of date.
        DropFaceSurface();
        brain->Key(KeyAt(column, row));
        return TA_HANDLED;
    }
    // A press on the face but outside the keypad starts a drag; the press point and the face
    // position are kept so MouseMove can offset from them.
    dragging = true;
    pressPoint = {px, py};
    startPosition = {x, y};
    return TA_GRAB;
}

int32_t ADCalculator::MouseMove(int32_t px, int32_t py) {
    if (!dragging) {
        return TA_NONE;
    }
    x = startPosition.x + px - pressPoint.x;
    y = startPosition.y + py - pressPoint.y;
    return TA_GRAB;
}

void ADCalculator::MouseUp(int32_t, int32_t) {
    // A width above zero means keysUp was created in SetFileSystem; redrawing the whole keypad
    // releases whichever key was shown pressed.
    if (face != nullptr && keysUp != nullptr && keysUp->Width() > 0) {
        face->DrawOpaquePart(kKeypadLeft, kKeypadTop, keysUp, 0, 0, kKeypadSize, kKeypadSize);
    }
    DropFaceSurface();
    dragging = false;
}

int32_t ADCalculator::KeyDown(int32_t virtualKey) {
    // The shift state is read when the key arrives; the method returns 1 when the key was used,
    // and 0 when it maps to no calculator key or the brain does not exist yet.
    const int32_t key = KeyForVirtualKey(virtualKey, ADIsKeyDown(VK_SHIFT));
    if (key < 0 || brain == nullptr) {
        return 0;
    }
    brain->Key(key);
    return 1;
}

void ADCalculator::Draw(ADDeviceContext* dc) {
    if (dc == nullptr || face == nullptr || display == nullptr) {
        return;
    }
    face->DrawToDC(dc, x, y, false);
    display->DrawBlocking(*dc, x, y);
}

void ADCalculator::DrawLayered(ADBaseScreen* screen, ADDeviceContext* dc) {
    if (face == nullptr || display == nullptr) {
        return;
    }
    if (screen != nullptr) {
        // The surface is rebuilt when it was dropped or lost, and otherwise reused from frame to
        // frame.
        if (faceSurface == nullptr || faceSurface->IsLost()) {
            DropFaceSurface();
            faceSurface = screen->CreateSurfaceFromPicture(face);
        }
        if (faceSurface != nullptr) {
            screen->DrawSurface(x, y, 0, 0, faceSurface);
        }
    }
    if (dc != nullptr) {
        display->DrawFrame(*dc, x, y);
    }
}
