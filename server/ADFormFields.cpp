/*
 * Parses and builds the text forms that browsers send. ADFormFields splits an urlencoded body at
 * '&' and '=', decodes both sides through libmicrohttpd and keeps the first value of a repeated
 * name. ADUrlEncode does the reverse for one value. ADMultipartFields takes the boundary from the
 * Content-Type, then walks the body from delimiter to delimiter, taking each part's name from its
 * headers and its raw bytes as the value.
 */
#include "ADFormFields.h"

#include <algorithm>

#include <microhttpd.h>

namespace {
// A form value as the browser sends it: "+" for a space, "%HH" for a byte (libmicrohttpd's decoder,
// which keeps a malformed escape as it stands).
std::string Decode(const std::string& text) {
    std::string out = text;
    // '+' is replaced before unescaping, so an escaped plus survives: "a+b%2B" becomes "a b+".
    std::replace(out.begin(), out.end(), '+', ' ');
    // The unescape works in place and returns the new length, so the leftover bytes are cut off.
    out.resize(MHD_http_unescape(out.data()));
    return out;
}
} // namespace

std::map<std::string, std::string> ADFormFields(const std::string& body) {
    std::map<std::string, std::string> fields;
    size_t start = 0;
    // The <= lets a trailing empty segment be visited: "a=1&&b" yields the segments "a=1", "" and
    // "b", and the empty one is skipped.
    while (start <= body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string::npos) {
            end = body.size();
        }
        const std::string pair = body.substr(start, end - start);
        const size_t equals = pair.find('=');
        if (!pair.empty()) {
            // Without '=', the whole pair is the key and the value is empty: "flag" gives flag="".
            const std::string key = Decode(pair.substr(0, equals));
            // The first occurrence of a field counts.
            fields.emplace(key,
                           equals == std::string::npos ? std::string() : Decode(pair.substr(equals + 1)));
        }
        start = end + 1;
    }
    return fields;
}

std::string ADUrlEncode(const std::string& text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            // Each byte is escaped separately: a space gives "%20", and a two-byte UTF-8 letter
            // gives two escapes.
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

std::map<std::string, std::string> ADMultipartFields(const std::string& body,
                                                     const std::string& contentType) {
    std::map<std::string, std::string> fields;
    const size_t at = contentType.find("boundary=");
    // rfind with position 0 only tests whether the type starts with multipart/form-data.
    if (contentType.rfind("multipart/form-data", 0) != 0 || at == std::string::npos) {
        return fields;
    }
    // 9 is the length of "boundary="; parameters after ';' and surrounding quotes are stripped
    // next.
    std::string boundary = contentType.substr(at + 9);
    boundary = boundary.substr(0, boundary.find(';'));
    if (boundary.size() >= 2 && boundary.front() == '"' && boundary.back() == '"') {
        boundary = boundary.substr(1, boundary.size() - 2);
    }
    if (boundary.empty()) {
        return fields;
    }
    const std::string delimiter = "--" + boundary;
    size_t part = body.find(delimiter);
    while (part != std::string::npos) {
        // Skips the CRLF after the delimiter. After the closing "--boundary--" no next delimiter
        // is found, so the loop ends.
        const size_t headersStart = part + delimiter.size() + 2; // past the line break
        // Searching for the delimiter together with its preceding CRLF keeps that line break out
        // of the value.
        const size_t next = body.find("\r\n" + delimiter, headersStart);
        const size_t headersEnd = body.find("\r\n\r\n", headersStart);
        // When a part has no blank line before the next delimiter, the walk stops and keeps the
        // fields found so far.
        if (next == std::string::npos || headersEnd == std::string::npos || headersEnd > next) {
            break;
        }
        const std::string headers = body.substr(headersStart, headersEnd - headersStart);
        // "; name=\"" is 8 characters, and it does not match "; filename=\"" because the name must
        // follow "; " directly.
        const size_t name = headers.find("; name=\"");
        if (name != std::string::npos) {
            const size_t nameEnd = headers.find('"', name + 8);
            if (nameEnd != std::string::npos) {
                fields.emplace(headers.substr(name + 8, nameEnd - name - 8),
                               body.substr(headersEnd + 4, next - headersEnd - 4));
            }
        }
        // next points at the CRLF, so adding 2 lands on the next delimiter.
        part = next + 2;
    }
    return fields;
}
