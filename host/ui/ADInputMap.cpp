/*
 * Maps GDK key values to Windows virtual key codes, first through a table and then through the
 * letter, digit, keypad and F-key ranges. It also turns key values into Windows-1252 character
 * codes, lists the X names of all mapped keys, and maps cursor ids to CSS cursor names.
 * ADVirtualKeyOfEvent looks up the key's unshifted value before falling back to the event's own
 * value.
 */
#include "ADInputMap.h"

#include <string>

#include "ADKeyState.h"
#include "Encoding.h"

namespace {
struct KeyEntry {
    unsigned int keyval;
    int virtualKey;
};

// Searched in order, first match wins. Several key values share one code (both Shift keys, the
// keypad and main cursor keys). The numeric ranges in ADVirtualKeyFromKeyval are only tried when
// no entry matches.
const KeyEntry kKeys[] = {
    {GDK_KEY_BackSpace, VK_BACK},
    {GDK_KEY_Tab, VK_TAB},
    {GDK_KEY_ISO_Left_Tab, VK_TAB},
    {GDK_KEY_Return, VK_RETURN},
    {GDK_KEY_KP_Enter, VK_RETURN},
    {GDK_KEY_Shift_L, VK_SHIFT},
    {GDK_KEY_Shift_R, VK_SHIFT},
    {GDK_KEY_Control_L, VK_CONTROL},
    {GDK_KEY_Control_R, VK_CONTROL},
    {GDK_KEY_Alt_L, VK_MENU},
    {GDK_KEY_Alt_R, VK_MENU},
    {GDK_KEY_Escape, VK_ESCAPE},
    {GDK_KEY_space, VK_SPACE},
    {GDK_KEY_Page_Up, VK_PRIOR},
    {GDK_KEY_Page_Down, VK_NEXT},
    {GDK_KEY_End, VK_END},
    {GDK_KEY_Home, VK_HOME},
    {GDK_KEY_Left, VK_LEFT},
    {GDK_KEY_Up, VK_UP},
    {GDK_KEY_Right, VK_RIGHT},
    {GDK_KEY_Down, VK_DOWN},
    {GDK_KEY_Insert, VK_INSERT},
    {GDK_KEY_Delete, VK_DELETE},
    {GDK_KEY_KP_Left, VK_LEFT},
    {GDK_KEY_KP_Up, VK_UP},
    {GDK_KEY_KP_Right, VK_RIGHT},
    {GDK_KEY_KP_Down, VK_DOWN},
    {GDK_KEY_KP_Home, VK_HOME},
    {GDK_KEY_KP_End, VK_END},
    {GDK_KEY_KP_Page_Up, VK_PRIOR},
    {GDK_KEY_KP_Page_Down, VK_NEXT},
    {GDK_KEY_KP_Delete, VK_DELETE},
    {GDK_KEY_KP_Insert, VK_INSERT},
    {GDK_KEY_KP_Multiply, VK_MULTIPLY},
    {GDK_KEY_KP_Add, VK_ADD},
    {GDK_KEY_KP_Subtract, VK_SUBTRACT},
    {GDK_KEY_KP_Decimal, VK_DECIMAL},
    {GDK_KEY_KP_Separator, VK_DECIMAL},
    {GDK_KEY_KP_Divide, VK_DIVIDE},
    // The keys beside the letters get the codes Windows gives them with the Norwegian layout, by what
    // they type unshifted there (and shifted, for keys named by their shifted character). "=" is the
    // US layout's key of that name.
    {GDK_KEY_plus, VK_OEM_PLUS},
    {GDK_KEY_question, VK_OEM_PLUS},
    {GDK_KEY_equal, VK_OEM_PLUS},
    {GDK_KEY_comma, VK_OEM_COMMA},
    {GDK_KEY_semicolon, VK_OEM_COMMA},
    {GDK_KEY_minus, VK_OEM_MINUS},
    {GDK_KEY_underscore, VK_OEM_MINUS},
    {GDK_KEY_period, VK_OEM_PERIOD},
    {GDK_KEY_colon, VK_OEM_PERIOD},
    {GDK_KEY_dead_diaeresis, VK_OEM_1},
    {GDK_KEY_diaeresis, VK_OEM_1},
    {GDK_KEY_dead_circumflex, VK_OEM_1},
    {GDK_KEY_asciicircum, VK_OEM_1},
    {GDK_KEY_apostrophe, VK_OEM_2},
    {GDK_KEY_asterisk, VK_OEM_2},
    {GDK_KEY_oslash, VK_OEM_3},
    {GDK_KEY_Oslash, VK_OEM_3},
    {GDK_KEY_backslash, VK_OEM_4},
    {GDK_KEY_dead_grave, VK_OEM_4},
    {GDK_KEY_grave, VK_OEM_4},
    {GDK_KEY_dead_acute, VK_OEM_4},
    {GDK_KEY_acute, VK_OEM_4},
    {GDK_KEY_bar, VK_OEM_5},
    {GDK_KEY_section, VK_OEM_5},
    {GDK_KEY_aring, VK_OEM_6},
    {GDK_KEY_Aring, VK_OEM_6},
    {GDK_KEY_ae, VK_OEM_7},
    {GDK_KEY_AE, VK_OEM_7},
    {GDK_KEY_less, VK_OEM_102},
    {GDK_KEY_greater, VK_OEM_102},
};

struct CursorEntry {
    int16_t id;
    const char* name;
};

// The class library's cursor ids (HostMessages.h) and the nearest CSS cursor.
const CursorEntry kCursors[] = {
    {0, "default"},      {-1, "none"},        {-2, "default"},   {-3, "crosshair"},    {-4, "text"},
    {-5, "move"},        {-6, "nesw-resize"}, {-7, "ns-resize"}, {-8, "nwse-resize"},  {-9, "ew-resize"},
    {-10, "n-resize"},   {-11, "wait"},       {-12, "grabbing"}, {-13, "no-drop"},     {-14, "row-resize"},
    {-15, "col-resize"}, {-16, "copy"},       {-17, "wait"},     {-18, "not-allowed"}, {-19, "progress"},
    {-20, "help"},       {-21, "pointer"},    {-22, "move"},
};
} // namespace

int ADVirtualKeyFromKeyval(unsigned int keyval) {
    for (const KeyEntry& entry : kKeys) {
        if (entry.keyval == keyval) {
            return entry.virtualKey;
        }
    }
    // GDK letter and digit key values equal their ASCII codes. Lowercase is folded onto the
    // uppercase code: GDK_KEY_c gives 'A' + 2 = 67. Uppercase letters and digits are returned as
    // they are.
    if (keyval >= GDK_KEY_a && keyval <= GDK_KEY_z) {
        return static_cast<int>('A' + (keyval - GDK_KEY_a));
    }
    if (keyval >= GDK_KEY_A && keyval <= GDK_KEY_Z) {
        return static_cast<int>(keyval);
    }
    if (keyval >= GDK_KEY_0 && keyval <= GDK_KEY_9) {
        return static_cast<int>(keyval);
    }
    if (keyval >= GDK_KEY_KP_0 && keyval <= GDK_KEY_KP_9) {
        // Keypad 3 gives VK_NUMPAD0 + 3, and F5 gives VK_F1 + 4.
        return VK_NUMPAD0 + static_cast<int>(keyval - GDK_KEY_KP_0);
    }
    if (keyval >= GDK_KEY_F1 && keyval <= GDK_KEY_F12) {
        return VK_F1 + static_cast<int>(keyval - GDK_KEY_F1);
    }
    return 0;
}

int ADVirtualKeyOfEvent(const GdkEventKey* event) {
    // The keypad follows Num Lock (a digit or a cursor key), as it does under Windows: keep its keyval.
    const bool keypad = event->keyval >= GDK_KEY_KP_Space && event->keyval <= GDK_KEY_KP_9;
    GdkDisplay* display =
        event->window != nullptr ? gdk_window_get_display(event->window) : gdk_display_get_default();
    GdkKeymap* keymap = display != nullptr ? gdk_keymap_get_for_display(display) : nullptr;
    guint plain = 0;
    // Translating the hardware keycode with no modifiers, in the event's group, gives the key's
    // unshifted value. Shift+1 arrives as exclam but translates to 1, so the result is '1'. When
    // the plain value has no code, the event's own value is tried instead.
    if (!keypad && keymap != nullptr &&
        gdk_keymap_translate_keyboard_state(keymap, event->hardware_keycode, static_cast<GdkModifierType>(0),
                                            event->group, &plain, nullptr, nullptr, nullptr)) {
        if (const int virtualKey = ADVirtualKeyFromKeyval(plain); virtualKey != 0) {
            return virtualKey;
        }
    }
    return ADVirtualKeyFromKeyval(event->keyval);
}

int ADCharacterFromKeyval(unsigned int keyval) {
    // The control keys get their fixed codes before the Unicode path.
    switch (keyval) {
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
        return 13;
    case GDK_KEY_BackSpace:
        return 8;
    case GDK_KEY_Escape:
        return 27;
    case GDK_KEY_Tab:
    case GDK_KEY_ISO_Left_Tab:
        return 9;
    default:
        break;
    }
    const gunichar unicode = gdk_keyval_to_unicode(keyval);
    // 0 from gdk_keyval_to_unicode means the key has no character.
    if (unicode == 0) {
        return -1;
    }
    // g_unichar_to_utf8 writes no terminator, so the byte count it returns gives the length.
    char utf8[8] = {};
    const int length = g_unichar_to_utf8(unicode, utf8);
    const std::string bytes = Utf8ToCp1252(std::string(utf8, static_cast<size_t>(length)), '\0');
    // Only a conversion that yields exactly one byte counts as a character. The unsigned cast
    // keeps codes 128..255 from turning negative.
    if (bytes.size() != 1) {
        return -1;
    }
    return static_cast<unsigned char>(bytes[0]);
}

// Table entries come first, then the ranges. Uppercase A-Z is not listed, although
// ADVirtualKeyFromKeyval maps those key values too.
std::vector<std::string> ADGameKeyNames() {
    std::vector<std::string> names;
    for (const KeyEntry& entry : kKeys) {
        names.emplace_back(gdk_keyval_name(entry.keyval));
    }
    const auto addRange = [&names](unsigned int first, unsigned int last) {
        for (unsigned int keyval = first; keyval <= last; ++keyval) {
            names.emplace_back(gdk_keyval_name(keyval));
        }
    };
    addRange(GDK_KEY_a, GDK_KEY_z);
    addRange(GDK_KEY_0, GDK_KEY_9);
    addRange(GDK_KEY_KP_0, GDK_KEY_KP_9);
    addRange(GDK_KEY_F1, GDK_KEY_F12);
    return names;
}

// A linear search; several ids share a name, and any id not in the table gives "default".
const char* ADCursorName(int16_t cursorId) {
    for (const CursorEntry& entry : kCursors) {
        if (entry.id == cursorId) {
            return entry.name;
        }
    }
    return "default";
}
