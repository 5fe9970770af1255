#pragma once
// Windows-1252, the game's text encoding, and its conversion to and from UTF-8 at the edges
// (file names, Pango, GTK).
#include <string>

// Every byte converts, so Utf8ToCp1252(Cp1252ToUtf8(s)) == s for any s. The five bytes Windows-1252
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters U+0081 ... of the same value.
std::string Cp1252ToUtf8(const std::string& text);

// Characters that Windows-1252 cannot hold and bytes that are not valid UTF-8 become replacement
// (one per character, one per bad byte). A replacement of '\0' drops them instead.
std::string Utf8ToCp1252(const std::string& text, char replacement = '?');

// Case folding of the Windows-1252 letters: A-Z, the accented letters 0xC0-0xDE (except 0xD7) and
// 0xE0-0xFE (except 0xF7), and the pairs 0x8A/0x9A, 0x8C/0x9C, 0x8E/0x9E, 0x9F/0xFF. Other bytes stay.
char Cp1252ToLower(char c);
char Cp1252ToUpper(char c);
std::string Cp1252ToLower(const std::string& text);
std::string Cp1252ToUpper(const std::string& text);

// Equal after case folding.
bool Cp1252EqualNoCase(const std::string& a, const std::string& b);
