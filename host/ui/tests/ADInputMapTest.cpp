/*
 * Tests the game's key and cursor translation. Keyvals map to Windows-style virtual-key codes. Key
 * events are resolved through the display's keymap, so the shifted symbol still names the physical
 * key. Keyvals also map to Windows-1252 character codes, and cursor ids map to cursor names. Only
 * the event test needs a display; the others call the mapping functions directly.
 */
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>

#include "ADInputMap.h"

// Letters give their upper-case code whichever case the keyval has, so 'a' gives 'A'. A keypad
// digit gets its own code, for example 3 gives 99. A key the game has no code for, such as a Greek
// letter, gives 0.
TEST(ADInputMap, VirtualKeysOfTheKeysTheGameUses) {
    struct Case {
        unsigned int keyval;
        int virtualKey;
    } cases[] = {
        {GDK_KEY_a, 'A'},      {GDK_KEY_Z, 'Z'},     {GDK_KEY_7, '7'},       {GDK_KEY_KP_3, 99},
        {GDK_KEY_Left, 37},    {GDK_KEY_Up, 38},     {GDK_KEY_Right, 39},    {GDK_KEY_Down, 40},
        {GDK_KEY_Escape, 27},  {GDK_KEY_Return, 13}, {GDK_KEY_BackSpace, 8}, {GDK_KEY_Tab, 9},
        {GDK_KEY_Shift_R, 16}, {GDK_KEY_Delete, 46}, {GDK_KEY_Home, 36},     {GDK_KEY_Page_Down, 34},
        {GDK_KEY_F12, 123},    {GDK_KEY_space, 32},  {GDK_KEY_period, 190},  {GDK_KEY_Greek_alpha, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ADVirtualKeyFromKeyval(c.keyval), c.virtualKey) << c.keyval;
    }
}

// The unshifted and shifted symbols of one physical key must share a code: plus and question both
// give 187, and less and greater both give 226. This lets a keyval alone decide the key in this
// layout.
TEST(ADInputMap, KeysBesideTheLettersHaveTheCodesOfTheNorwegianLayout) {
    // Each key by what it types unshifted and shifted, with the code Windows gives it.
    struct Case {
        unsigned int keyval;
        int virtualKey;
    } cases[] = {
        {GDK_KEY_oslash, 192},     {GDK_KEY_Oslash, 192},    {GDK_KEY_ae, 222},
        {GDK_KEY_AE, 222},         {GDK_KEY_aring, 221},     {GDK_KEY_Aring, 221},
        {GDK_KEY_plus, 187},       {GDK_KEY_question, 187},  {GDK_KEY_comma, 188},
        {GDK_KEY_semicolon, 188},  {GDK_KEY_minus, 189},     {GDK_KEY_colon, 190},
        {GDK_KEY_apostrophe, 191}, {GDK_KEY_asterisk, 191},  {GDK_KEY_bar, 220},
        {GDK_KEY_section, 220},    {GDK_KEY_backslash, 219}, {GDK_KEY_dead_acute, 219},
        {GDK_KEY_less, 226},       {GDK_KEY_greater, 226},   {GDK_KEY_dead_diaeresis, 186},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ADVirtualKeyFromKeyval(c.keyval), c.virtualKey) << c.keyval;
    }
}

// Here the expected code follows the physical key, not the typed keyval. Shift+1 types exclam but
// still gives '1', and Shift+Tab types ISO_Left_Tab but still gives 9.
TEST(ADInputMap, KeyEventsNameTheKeyWhateverShiftTypes) {
    if (!gtk_init_check(nullptr, nullptr)) {
        GTEST_SKIP() << "no display";
    }
    // The default display only exists after gtk_init_check has succeeded, which is why the skip
    // comes first.
    GdkKeymap* keymap = gdk_keymap_get_for_display(gdk_display_get_default());
    // An event of the key that types `plain` unshifted, carrying the keyval the modifiers made of it.
    auto eventOf = [keymap](unsigned int plain, unsigned int typed, unsigned int state) {
        // The event uses the first keymap entry for plain. If no key types plain, hardware_keycode
        // stays 0, and the assert below reports that instead of testing a meaningless event.
        GdkKeymapKey* keys = nullptr;
        gint count = 0;
        GdkEventKey event{};
        event.type = GDK_KEY_PRESS;
        event.keyval = typed;
        event.state = state;
        if (gdk_keymap_get_entries_for_keyval(keymap, plain, &keys, &count) && count > 0) {
            event.hardware_keycode = static_cast<guint16>(keys[0].keycode);
            event.group = static_cast<guint8>(keys[0].group);
        }
        // The entries array is allocated by GDK and must be freed here.
        g_free(keys);
        return event;
    };
    struct Case {
        unsigned int plain;
        unsigned int typed;
        unsigned int state;
        int virtualKey;
    } cases[] = {
        {GDK_KEY_1, GDK_KEY_exclam, GDK_SHIFT_MASK, '1'},
        {GDK_KEY_1, GDK_KEY_1, 0, '1'},
        {GDK_KEY_a, GDK_KEY_A, GDK_SHIFT_MASK, 'A'},
        {GDK_KEY_period, GDK_KEY_greater, GDK_SHIFT_MASK, 190},
        {GDK_KEY_minus, GDK_KEY_underscore, GDK_SHIFT_MASK, 189},
        {GDK_KEY_Tab, GDK_KEY_ISO_Left_Tab, GDK_SHIFT_MASK, 9},
        // The keypad types digits with Num Lock and moves without it.
        {GDK_KEY_KP_1, GDK_KEY_KP_1, GDK_MOD2_MASK, 97},
        {GDK_KEY_KP_End, GDK_KEY_KP_End, 0, 35},
    };
    for (const Case& c : cases) {
        const GdkEventKey event = eventOf(c.plain, c.typed, c.state);
        ASSERT_NE(event.hardware_keycode, 0) << "no key types " << c.plain;
        EXPECT_EQ(ADVirtualKeyOfEvent(&event), c.virtualKey) << c.typed;
    }
}

// A key that types nothing, such as an arrow or Shift, gives -1, and so does a character outside
// Windows-1252. The euro sign gives 0x80, and Return and KP_Enter both give 13.
TEST(ADInputMap, TypedCharactersAreWindows1252) {
    struct Case {
        unsigned int keyval;
        int character;
    } cases[] = {
        {GDK_KEY_a, 'a'},         {GDK_KEY_A, 'A'},          {GDK_KEY_Return, 13}, {GDK_KEY_KP_Enter, 13},
        {GDK_KEY_BackSpace, 8},   {GDK_KEY_Escape, 27},      {GDK_KEY_Tab, 9},     {GDK_KEY_aring, 0xE5},
        {GDK_KEY_Ooblique, 0xD8}, {GDK_KEY_EuroSign, 0x80},  {GDK_KEY_KP_5, '5'},  {GDK_KEY_Left, -1},
        {GDK_KEY_Shift_L, -1},    {GDK_KEY_Greek_alpha, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ADCharacterFromKeyval(c.keyval), c.character) << c.keyval;
    }
}

// Negative ids choose named cursors. Id 0 and any unknown id, such as 123, fall back to "default".
TEST(ADInputMap, CursorIds) {
    EXPECT_STREQ(ADCursorName(0), "default");
    EXPECT_STREQ(ADCursorName(-1), "none");
    EXPECT_STREQ(ADCursorName(-3), "crosshair");
    EXPECT_STREQ(ADCursorName(-4), "text");
    EXPECT_STREQ(ADCursorName(-22), "move");
    EXPECT_STREQ(ADCursorName(-21), "pointer");
    EXPECT_STREQ(ADCursorName(123), "default");
}
