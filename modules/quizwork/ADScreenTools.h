#pragma once
// Which of the eleven tools a screen has switched on. The eraser and the three drawing tools (pen,
// straight-line pen, text tool) exclude each other: switching one of them on switches the others off.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ADBaseTool.h"

class ADScreenTools {
public:
    // The kind of a tool name of the data files ("passare", "linjal", ...), trimmed and without regard
    // to case; 0 for any other name.
    static int32_t ToolKindOf(const std::string& name);
    // The names of a '|'-separated tool list up to the first empty one.
    static std::vector<std::string> ToolNames(const std::string& list);

    // Switches on every kind listed as '|'-separated decimal numbers.
    void SwitchOnTools(const std::string& list);
    void ToggleTool(int32_t kind);
    void SwitchOn(int32_t kind);
    void SwitchOff(int32_t kind);
    // Switches off every tool whose kind is not in the list.
    void KeepOnly(const std::vector<int32_t>& kinds);
    bool IsToolOn(int32_t kind) const;
    int32_t ToolsOn() const { return count; }

private:
    static int IndexOf(int32_t kind);
    void Set(int index, bool on);
    void Recount();

    std::array<bool, 11> switches{};
    int32_t count = 0;
};
