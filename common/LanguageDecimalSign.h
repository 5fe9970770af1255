#pragma once
// How each language of the game writes decimals in what the pupil reads: Norwegian "2,5", English
// "2.5". The data checker warns about texts written with the other sign, and the calculator shows its
// numbers with the game language's sign.
#include <string>

// ',' or '.', 0 for a language the game does not know (compared without regard to case).
char LanguageDecimalSign(const std::string& language);
