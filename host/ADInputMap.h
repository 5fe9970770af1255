#pragma once
// GDK keys and the game's codes: Windows virtual key codes for key downs and ups, Windows-1252
// character codes for typed characters, and GDK cursor names for the class-library cursor ids.
#include <cstdint>

// 0 for keys the game has no code for.
int ADVirtualKeyFromKeyval(unsigned int keyval);
// The character a key types (Return 13, Backspace 8, Escape 27, Tab 9 included), or -1 when it types
// nothing that Windows-1252 can hold.
int ADCharacterFromKeyval(unsigned int keyval);
// A CSS cursor name as GDK knows it; unknown ids give "default".
const char* ADCursorName(int16_t cursorId);
