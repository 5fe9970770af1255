#pragma once
// A playing drawing script: its commands run in order as game time passes; "wait" commands and
// ticker texts hold the commands after them.
#include <cstdint>
#include <vector>

#include "ADBaseDrawScript.h"
#include "ADDrawNode.h"
#include "ADDrawingReader.h"
#include "ADDrawingRunner.h"

class ADDrawScript final : public ADDrawItem<ADBaseDrawScript, DK_SCRIPT> {
public:
    ADDrawScript(ADDrawEngine& engine, ADBaseFileSystem* files, std::vector<ADDrawCommand> commands,
                 uint32_t start);
    bool Done() const override { return done; }
    void Advance(uint32_t now) override;
    bool Animating() const override { return !done; }
    void Paint(ADDeviceContext& /*dc*/, int32_t /*ox*/, int32_t /*oy*/) override {}
    // A script belongs to the engine that plays it.
    std::unique_ptr<ADDrawNode> Clone() const override { return nullptr; }

private:
    ADDrawingRunner runner;
    std::vector<ADDrawCommand> commands;
    size_t next = 0;
    uint32_t start;
    // When the next command is due, in milliseconds after the start.
    uint64_t due = 0;
    bool done = false;
};
