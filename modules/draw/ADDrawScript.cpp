/*
 * Runs a parsed command list against the engine as time passes. Each Advance runs every command
 * that is due; a Wait only moves the due time on, and each duration Run returns holds back the
 * commands after it.
 */
#include "ADDrawScript.h"

#include <algorithm>

ADDrawScript::ADDrawScript(ADDrawEngine& engine, ADBaseFileSystem* files, std::vector<ADDrawCommand> list,
                           uint32_t startTime)
    : runner(engine, files), commands(std::move(list)), start(startTime) {}

void ADDrawScript::Advance(uint32_t now) {
    if (done) {
        return;
    }
    const uint32_t since = now - start;
    // A tick before the start (a wrapped difference) counts as the start itself.
    const uint64_t elapsed = since > 0x80000000u ? 0 : since;
    while (next < commands.size()) {
        const ADDrawCommand& command = commands[next];
        if (command.op == ADDrawOp::Wait) {
            due += static_cast<uint64_t>(std::max(command.numbers[0], 0));
            ++next;
            continue;
        }
        if (elapsed < due) {
            break;
        }
        // The command gets its scheduled tick rather than now, so a late frame does not shift the
        // timing of later commands.
        due += runner.Run(command, start + static_cast<uint32_t>(due));
        ++next;
    }
    if (next == commands.size() && elapsed >= due) {
        done = true;
        Touch();
    }
}
