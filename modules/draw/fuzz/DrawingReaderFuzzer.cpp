// libFuzzer target: any bytes as a drawing text or script. Checks that the reader never crashes and
// that whatever it accepts stays inside the limits the engine relies on.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ADDrawingReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const ADDrawing drawing = ADReadDrawing(bytes);
    if (drawing.commands.size() > kMaxDrawCommands || drawing.errors.size() > 100) {
        std::abort();
    }
    for (const ADDrawCommand& command : drawing.commands) {
        if (command.numbers.size() > kMaxDrawNumbers || command.text.size() > kMaxDrawText + 1 ||
            command.colour > 0x00FFFFFFu || command.line < 1) {
            std::abort();
        }
        for (int32_t number : command.numbers) {
            if (number < -kMaxCoordinate || number > kMaxCoordinate) {
                std::abort();
            }
        }
        // Commands that take points take them in pairs.
        if ((command.op == ADDrawOp::Polyline || command.op == ADDrawOp::Polygon) &&
            command.numbers.size() % 2 != 0) {
            std::abort();
        }
    }
    uint32_t colour = 0;
    if (ADParseColour(bytes, colour) && colour > 0x00FFFFFFu) {
        std::abort();
    }
    return 0;
}
