#pragma once
// The decimal separator of the user's locale (a Norwegian desktop: ','), read once from the
// environment's numeric locale without changing the process-wide locale, which the rest of the game
// parses with.
namespace ADDecimalSeparator {

char Get();
// Replaces what Get answers (tests; a setting could use it too). '\0' reads the locale again.
void Override(char separator);

} // namespace ADDecimalSeparator
