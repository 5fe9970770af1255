#pragma once
// The module information record: a fixed 2048-byte binary layout shared by the host and every module.
#include <cstddef>
#include <cstdint>

constexpr int kPluginMaxTypes = 50;

struct PluginInfo {
    int32_t infoFormat;    // always 1
    char name[50];         // module name
    char description[200]; // one-line description
    char author[50];       // author's name
    char company[50];      // developer company
    char version[10];      // "1.0.0.0"
    int32_t reserved1;     // always 0
    int32_t familyId;      // one less than the lowest offered type id
    int32_t typeCount;     // at most kPluginMaxTypes
    int32_t typeIds[kPluginMaxTypes];
    int32_t typeExtras[kPluginMaxTypes];
    uint8_t reserved2[1272]; // zero bytes
};

static_assert(sizeof(PluginInfo) == 2048);
static_assert(offsetof(PluginInfo, infoFormat) == 0);
static_assert(offsetof(PluginInfo, name) == 4);
static_assert(offsetof(PluginInfo, description) == 54);
static_assert(offsetof(PluginInfo, author) == 254);
static_assert(offsetof(PluginInfo, company) == 304);
static_assert(offsetof(PluginInfo, version) == 354);
static_assert(offsetof(PluginInfo, reserved1) == 364);
static_assert(offsetof(PluginInfo, familyId) == 368);
static_assert(offsetof(PluginInfo, typeCount) == 372);
static_assert(offsetof(PluginInfo, typeIds) == 376);
static_assert(offsetof(PluginInfo, typeExtras) == 576);
static_assert(offsetof(PluginInfo, reserved2) == 776);

// Copies a zero-terminated text into a fixed field: the terminator is copied, nothing after it is
// touched. A text longer than the field is cut so that the terminator still fits.
void PluginInfoCopyText(char* field, size_t fieldSize, const char* text);
