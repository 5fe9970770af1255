// libFuzzer target for the character file reader: the input is loaded as a character file with an
// animation set from the host, then every action is shown, played, moved and heard.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ADBaseAnimations.h"
#include "ADBaseSound.h"
#include "ADCharacter.h"
#include "MemoryFileSystem.h"

namespace {
class QuietSound final : public ADBaseSound {
public:
    ~QuietSound() = default;
    int32_t SoundId(const std::string& name, int32_t) override { return name.empty() ? -1 : 1; }
};

class EmptySet final : public ADBaseAnimations {
public:
    ~EmptySet() = default;
};

bool Host(void*, int32_t message, int32_t, void* param2) {
    if (message == HM_OBTAIN_ANIMATIONS) {
        auto* result = static_cast<ObtainResult*>(param2);
        result->ok = true;
        result->object = new EmptySet();
        return true;
    }
    if (message == HM_RETURN_ANIMATIONS) {
        delete static_cast<EmptySet*>(static_cast<ADBaseAnimations*>(param2));
        return true;
    }
    return false;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemoryFileSystem files;
    QuietSound sound;
    files.files["c.txt"] = std::string(reinterpret_cast<const char*>(data), size);
    ADCharacter character;
    character.SetHostCallback(&Host, nullptr);
    if (!character.Load(nullptr, "c.txt", "", &files, &sound)) {
        __builtin_trap(); // the file exists
    }
    for (int32_t action = -1; action <= character.ActionCount(); ++action) {
        character.SetAction(action);
        character.SetListener(action * 97, 3);
        character.PlayInView(nullptr, 0, 0, 640, 480);
        character.Walk();
        ADCharacterBox box;
        character.Bounds(box);
    }
    character.Unload();
    return 0;
}
