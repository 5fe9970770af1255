#pragma once
// The users file of the single-user list: JSON with every pupil's name (UTF-8), salted password
// hash and progress. Never a password itself.
#include <string>

class ADUsers;

// Replaces the list's records by those of the file. False (list unchanged) when the file is missing,
// too large or not a users file.
bool ADReadUsersFile(const std::string& path, ADUsers& users);
// Writes every record of the list, atomically.
bool ADWriteUsersFile(const std::string& path, ADUsers& users);
