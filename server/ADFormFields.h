#pragma once
// Fields of an HTML form or a query text (name=value&...), percent-decoded, '+' as a blank.
#include <map>
#include <string>

std::map<std::string, std::string> ADFormFields(const std::string& body);

// Percent-encodes everything but letters, digits and "-._~", for a value in a link.
std::string ADUrlEncode(const std::string& text);

// Fields of a multipart/form-data body (a form with a file) by name; contentType is the request's
// Content-Type with its boundary. A file field's value is the file's content. Empty when malformed.
std::map<std::string, std::string> ADMultipartFields(const std::string& body, const std::string& contentType);
