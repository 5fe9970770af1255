#pragma once
// Fields of an HTML form or a query text (name=value&...), percent-decoded, '+' as a blank.
#include <map>
#include <string>

std::map<std::string, std::string> ADFormFields(const std::string& body);

// Percent-encodes everything but letters, digits and "-._~", for a value in a link.
std::string ADUrlEncode(const std::string& text);
