#pragma once
// GDK keys and the game's codes: Windows virtual key codes for key downs and ups, Windows-1252
// character codes for typed characters, and GDK cursor names for the class-library cursor ids.
#include <cstdint>
#include <gdk/gdk.h>
#include <string>
#include <vector>

// 0 for keys the game has no code for.
int ADVirtualKeyFromKeyval(unsigned int keyval);
// The virtual key of a key event names the key itself, not what Shift or Caps Lock make it type:
// Shift+1 is key '1' going down, and its release names the same key even when Shift went up first.
int ADVirtualKeyOfEvent(const GdkEventKey* event);
// The character a key types (Return 13, Backspace 8, Escape 27, Tab 9 included), or -1 when it types
// nothing that Windows-1252 can hold.
int ADCharacterFromKeyval(unsigned int keyval);
// The X names of every key the game has a code for: the table's keys, a-z, 0-9, the keypad digits
// and F1-F12 (what a random player presses).
std::vector<std::string> ADGameKeyNames();
// A CSS cursor name as GDK knows it; unknown ids give "default".
const char* ADCursorName(int16_t cursorId);
