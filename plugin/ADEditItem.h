#pragma once
// The record the level editor exchanges with tiles, characters, ground polygons and logic
// rectangles (codes EDIT_GET_ITEM fill, EDIT_SET_ITEM set).
#include <cstdint>
#include <cstring>
#include <string>

struct ADEditItem {
    int32_t id = 0;
    char name[256] = {};
    char text[256] = {};
    int32_t x = 0;
    int32_t y = 0;
    int32_t flag = 0;

    static void Put(char (&target)[256], const std::string& value) {
        const size_t n = value.size() < 255 ? value.size() : 255;
        std::memcpy(target, value.data(), n);
        target[n] = 0;
    }
    static std::string Get(const char (&source)[256]) { return std::string(source, strnlen(source, 255)); }
};

// The first two int32 of every editor record: a point, or a move.
struct ADEditPoint {
    int32_t x = 0;
    int32_t y = 0;
};
