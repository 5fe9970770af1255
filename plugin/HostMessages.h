#pragma once
// Host message codes and the records that travel with them.
#include <cstdint>

class ADPluginObject;

// The host's bound callback: a function and the context it is called with.
using HostCallbackFn = bool (*)(void* context, int32_t message, int32_t param1, void* param2);

struct HostCallback {
    HostCallbackFn function = nullptr;
    void* context = nullptr;
};

// Filled by the host for the obtain messages; the sender provides it.
struct ObtainResult {
    bool ok = false;
    ADPluginObject* object = nullptr;
};

enum HostMessage : int32_t {
    HM_PROBE_OBTAIN = 30010,
    HM_PROBE_RETURN = 30020,
    HM_OBTAIN_IMAGE = 30135,
    HM_RETURN_IMAGE = 30145,
    HM_OBTAIN_ANIMATIONS = 30150,
    HM_RETURN_ANIMATIONS = 30160,
    HM_OBTAIN_BY_TYPE = 30200,
    HM_RETURN_BY_TYPE = 30210,
    HM_OBTAIN_DRAW_ENGINE = 30220,
    HM_RETURN_DRAW_ENGINE = 30221,
    HM_CLOSE = 45100,
    HM_NOP = 50000,
    HM_SET_CURSOR = 50001,
    HM_DROP_DISPLAY_COPIES = 50002,
    HM_STATUS_TEXT = 50003,
};

// Messages every top-level object answers with true.
enum ObjectMessage : int32_t {
    OM_HOOK = 21000,
    OM_ALIVE = 22000,
};

// Type ids the host and the modules ask for by number.
enum TypeId : int32_t {
    TYPE_TEXT_ENGINE = 1001,
    TYPE_GE32 = 2001,
    TYPE_GE8 = 2002,
    TYPE_GE256 = 2003,
    TYPE_SCREEN_ENGINE = 4011,
    TYPE_SOUND = 5001,
    TYPE_QUIZWORK = 5011,
    TYPE_STAGEWORK = 5021,
    TYPE_TOOL_COMPASS = 5501,
    TYPE_TOOL_RULER = 5502,
    TYPE_TOOL_PROTRACTOR = 5503,
    TYPE_TOOL_ERASER = 5504,
    TYPE_TOOL_PEN = 5505,
    TYPE_TOOL_TEXT = 5506,
    TYPE_TOOL_CALCULATOR = 5507,
    TYPE_TOOL_DIAGRAM = 5508,
    TYPE_TOOL_SPREADSHEET = 5509,
    TYPE_TOOL_TABLE = 5510,
    TYPE_DRAW_ENGINE = 6501,
    TYPE_FILES_FOLDER = 6601,
    TYPE_FILES_PACKED = 6602,
    TYPE_GE_OBJECT = 7001,
    TYPE_ANIMATION = 7002,
    TYPE_ANIMATIONS = 7003,
    TYPE_IMAGE_CACHE = 7004,
    TYPE_CHARACTER = 8001,
};

// Cursor ids sent with HM_SET_CURSOR (the classic class-library values).
enum CursorId : int16_t {
    CURSOR_DEFAULT = 0,
    CURSOR_NONE = -1,
    CURSOR_ARROW = -2,
    CURSOR_CROSS = -3,
    CURSOR_IBEAM = -4,
    CURSOR_SIZE = -5,
    CURSOR_SIZE_NESW = -6,
    CURSOR_SIZE_NS = -7,
    CURSOR_SIZE_NWSE = -8,
    CURSOR_SIZE_WE = -9,
    CURSOR_UP_ARROW = -10,
    CURSOR_HOURGLASS = -11,
    CURSOR_DRAG = -12,
    CURSOR_NO_DROP = -13,
    CURSOR_HSPLIT = -14,
    CURSOR_VSPLIT = -15,
    CURSOR_MULTI_DRAG = -16,
    CURSOR_SQL_WAIT = -17,
    CURSOR_NO = -18,
    CURSOR_APP_START = -19,
    CURSOR_HELP = -20,
    CURSOR_HAND_POINT = -21,
    CURSOR_SIZE_ALL = -22,
};
