/*
 * Links the calculator picture to the brain and the display. SetFileSystem loads the pictures and
 * creates the display and brain. The mouse and keyboard handlers turn presses into key codes for
 * ADCalcBrain::Key or move the calculator, and the drawing methods paint the face and the display.
 * A pressed key is drawn into the face from keysDown, and on mouse up the whole keypad comes back
 * from keysUp, each time followed by dropping the face surface. Until SetFileSystem has obtained
 * the face, the handlers do nothing.
 */
#include "ADCalculator.h"

#include "ADBaseFileSystem.h"
#include "ADBaseGE256.h"
#include "ADDisplayCopy.h"
#include "ADHostHelpers.h"
#include "ADKeyState.h"
#include "ADToolCatalogue.h"
#include "LanguageDecimalSign.h"

namespace {
// Keypad rows top to bottom; -1 is the on/off key, which depends on the display.
const int32_t kKeypad[5][5] = {
    {CALC_MEMORY_CLEAR, CALC_MEMORY_RECALL, CALC_MEMORY_PLUS, CALC_MEMORY_MINUS, -1},
    {CALC_DIGIT0 + 7, CALC_DIGIT0 + 8, CALC_DIGIT0 + 9, CALC_BACK, CALC_CLEAR},
    {CALC_DIGIT0 + 4, CALC_DIGIT0 + 5, CALC_DIGIT0 + 6, CALC_MULTIPLY, CALC_DIVIDE},
    {CALC_DIGIT0 + 1, CALC_DIGIT0 + 2, CALC_DIGIT0 + 3, CALC_ADD, CALC_SUBTRACT},
    {CALC_DIGIT0, CALC_POINT, CALC_PI, CALC_EQUALS, CALC_PERCENT},
};

// A code from first to last gives key plus its offset from first, so VK_NUMPAD3 gives CALC_DIGIT0
// + 3.
struct KeyRange {
    int32_t first, last; // virtual key codes
    int32_t key;         // key code of the first; digits count up
};
// Keys are virtual key codes; a character stands for the key that has its code.
const KeyRange kKeyboard[] = {
    {VK_RETURN, VK_RETURN, CALC_EQUALS},
    {'=', '=', CALC_EQUALS},
    {'%', '%', CALC_PERCENT},
    {'*', '*', CALC_MULTIPLY},
    {VK_MULTIPLY, VK_MULTIPLY, CALC_MULTIPLY},
    {'+', '+', CALC_ADD},
    {VK_ADD, VK_ADD, CALC_ADD},
    {'-', '-', CALC_SUBTRACT},
    {VK_SUBTRACT, VK_SUBTRACT, CALC_SUBTRACT},
    {'/', '/', CALC_DIVIDE},
    {VK_DIVIDE, VK_DIVIDE, CALC_DIVIDE},
    {'0', '9', CALC_DIGIT0},
    {VK_NUMPAD0, VK_NUMPAD9, CALC_DIGIT0},
    {'P', 'P', CALC_PI},
    {VK_SEPARATOR, VK_SEPARATOR, CALC_POINT},
    {VK_DECIMAL, VK_DECIMAL, CALC_POINT},
    {VK_OEM_COMMA, VK_OEM_COMMA, CALC_POINT},
    {VK_OEM_PERIOD, VK_OEM_PERIOD, CALC_POINT},
};
} // namespace

// Each picture obtained in SetFileSystem is handed back, and the ones never obtained are skipped.
ADCalculator::~ADCalculator() {
    for (ADBaseGE256* picture : {face, keysDown, keysUp}) {
        if (picture != nullptr) {
            ADReturnImage(*this, picture);
        }
    }
    DropFaceSurface();
}

// This is called after the face picture changes, so the surface made from the old picture is not
// kept for DrawLayered.
void ADCalculator::DropFaceSurface() {
    faceSurface.reset();
}

void ADCalculator::SetFileSystem(ADBaseFileSystem* fileSystem) {
    files = fileSystem;
    // Only the first call with a file system loads anything; later calls just replace files.
    if (files == nullptr || face != nullptr) {
        return;
    }
    face = static_cast<ADBaseGE256*>(ADObtainImage(*this));
    if (face == nullptr) {
        return;
    }
    // The key pictures are optional. Without keysDown, pressed keys are not drawn, and without
    // keysUp, the keypad is not restored on mouse up.
    keysDown = static_cast<ADBaseGE256*>(ADObtainImage(*this));
    keysUp = static_cast<ADBaseGE256*>(ADObtainImage(*this));
    face->Load(kCalculatorFaceFile, files);
    if (keysDown != nullptr) {
        keysDown->Load(kCalculatorKeysDownFile, files);
        // keysUp gets keysDown's size and is filled with the keypad as the face shows it, which is
        // what MouseUp copies back.
        if (keysUp != nullptr && keysUp->Create(keysDown->Width(), keysDown->Height())) {
            keysUp->DrawOpaquePart(0, 0, face, kKeypadLeft, kKeypadTop, kKeypadSize, kKeypadSize);
        }
    }
    // The display is made first, because the brain keeps a reference to it and writes the entry
    // line in its constructor.
    display = std::make_unique<ADCalcDisplay>();
    brain = std::make_unique<ADCalcBrain>(*display);
    // The display writes decimals as the game's language does (a Norwegian game "2,5"), whatever the
    // desktop's locale; a language the game does not know keeps the point.
    const char sign = LanguageDecimalSign(files->language);
    brain->current.shownSign = sign != 0 ? sign : '.';
    SetCanvasSize(face->Width(), face->Height());
}

int32_t ADCalculator::KeyAt(int32_t column, int32_t row) const {
    const int32_t key = kKeypad[row][column];
    if (key >= 0) {
        return key;
    }
    // Only the -1 cell reaches this line. It gives OFF while the display is on and ON otherwise,
    // including before a display exists.
    return display != nullptr && display->on ? CALC_OFF : CALC_ON;
}

int32_t ADCalculator::KeyForVirtualKey(int32_t virtualKey, bool shift) {
    // Backspace and Delete erase one character, and with Shift held they clear.
    if (virtualKey == VK_BACK || virtualKey == VK_DELETE) {
        return shift ? CALC_CLEAR : CALC_BACK;
    }
    // The first matching range wins. Character entries match by code, so '%' (0x25) is also the
    // left arrow key's code, and that key gives percent.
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
    // Points on the face's right and bottom edges still count as on the face.
    if (dx < 0 || dx > face->Width() || dy < 0 || dy > face->Height()) {
        return TA_NONE;
    }
    if (dx >= kKeypadLeft && dx < kKeypadLeft + kKeypadSize && dy >= kKeypadTop &&
        dy < kKeypadTop + kKeypadSize) {
        // The keypad has 5 cells of 27 pixels each, so dx = 68 gives column (68 - 9) / 27 = 2.
        const int32_t column = (dx - kKeypadLeft) / kKeySize;
        const int32_t row = (dy - kKeypadTop) / kKeySize;
        if (keysDown != nullptr) {
            face->DrawOpaquePart(kKeypadLeft + kKeySize * column, kKeypadTop + kKeySize * row, keysDown,
                                 kKeySize * column, kKeySize * row, kKeySize, kKeySize);
        }
        DropFaceSurface();
        brain->Key(KeyAt(column, row));
        return TA_HANDLED;
    }
    // A press anywhere else on the face starts a drag from the current position.
    dragging = true;
    pressPoint = {px, py};
    startPosition = {x, y};
    return TA_GRAB;
}

int32_t ADCalculator::MouseMove(int32_t px, int32_t py) {
    if (!dragging) {
        return TA_NONE;
    }
    // The calculator moves by the pointer's offset since the press, so the grabbed point stays
    // under the pointer.
    x = startPosition.x + px - pressPoint.x;
    y = startPosition.y + py - pressPoint.y;
    return TA_GRAB;
}

void ADCalculator::MouseUp(int32_t, int32_t) {
    // The whole keypad is restored, whichever key was pressed.
    if (face != nullptr && keysUp != nullptr && keysUp->Width() > 0) {
        face->DrawOpaquePart(kKeypadLeft, kKeypadTop, keysUp, 0, 0, kKeypadSize, kKeypadSize);
    }
    DropFaceSurface();
    dragging = false;
}

int32_t ADCalculator::KeyDown(int32_t virtualKey) {
    // Shift is read at the moment of the key press. The method returns 1 when the key was used and
    // 0 otherwise.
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
    // Any pending animation plays to its end here before Draw returns.
    display->DrawBlocking(*dc, x, y);
}

void ADCalculator::DrawLayered(ADBaseScreen* screen, ADDeviceContext* dc) {
    if (face == nullptr || display == nullptr) {
        return;
    }
    // The face goes through a surface of the screen, and the display goes onto the device context
    // one animation step per call, while Animating tells the caller to keep calling.
    if (screen != nullptr) {
        ADDrawDisplayCopy(*screen, faceSurface, x, y, [&] { return screen->CreateSurfaceFromPicture(face); });
    }
    if (dc != nullptr) {
        display->DrawFrame(*dc, x, y);
    }
}
