#pragma once
// One HTTP request as the server's routes see it (copied out of the connection before a worker takes
// it), and the answer they give.
#include <map>
#include <string>
#include <utility>
#include <vector>

struct ADHttpRequest {
    std::string method;
    std::string path;
    std::string address;
    std::string body;
    std::string contentType;
    std::string acceptLanguage;
    std::map<std::string, std::string> cookies; // the report's cookies only
    std::map<std::string, std::string> query;

    // A query field, or empty.
    std::string Query(const char* name) const {
        const auto it = query.find(name);
        return it == query.end() ? std::string() : it->second;
    }
    std::string Cookie(const char* name) const {
        const auto it = cookies.find(name);
        return it == cookies.end() ? std::string() : it->second;
    }
};

struct ADHttpAnswer {
    int status = 200;
    std::string body;
    std::string type = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
};
