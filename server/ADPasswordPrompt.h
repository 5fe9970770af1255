#pragma once
// Reads a new password for the administration commands: from a terminal twice without echo (the
// two must match), otherwise one line of standard input. nullopt when nothing could be read or
// the two typings differ.
#include <optional>
#include <string>

std::optional<std::string> ADReadNewPassword(const std::string& forWhom);
