#pragma once
// The text tool (type 5506): the pupil types a line of text at the pointer; Return finishes it, and the
// KeyPress that finished it answers 6. The problem-screen object then places GetText() into the drawing
// at the stamp position.
#include <cstdint>
#include <string>

#include "ADBaseTool.h"

class ADBaseTextTool : public ADBaseTool {
public:
    // The whole text, Windows-1252: the text before the cursor followed by the text after it.
    virtual std::string GetText() { return std::string(); }
    // fixed: the tool stays at x, y instead of following the pointer.
    virtual void SetPlacement(bool /*fixed*/, int32_t /*x*/, int32_t /*y*/) {}
    // The text before the cursor becomes text, the text after it empty.
    virtual void SetText(const std::string& /*text*/) {}
    virtual void BeginTyping() {}

    // Screen position (top-left of the text) where the last text was finished.
    ADToolPoint stampPosition;
};
