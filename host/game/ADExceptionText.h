#pragma once
// What an exception that reached the host says, for the "Error" box.
#include <string>

// The text of the exception being handled; call only inside a catch block.
std::string ADCurrentExceptionText();
