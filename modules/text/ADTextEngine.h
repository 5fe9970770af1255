#pragma once
// The text engine: an ordered list of fonts; a font's place in the list is its index.
#include <memory>
#include <vector>

#include "ADBaseTextEngine.h"
#include "ADFont.h"

class ADTextEngine final : public ADTopLevel<ADBaseTextEngine> {
public:
    ADTextEngine() = default;
    ~ADTextEngine();

    bool Setup(void* host, ADBaseFileSystem* files) override;
    void Clear() override {}
    int32_t LoadFont(const std::string& name, int32_t flag) override;
    void UnloadFont(int32_t font) override;
    bool DrawText(ADBaseGE256* target, int32_t font, int32_t x, int32_t y, const std::string& text) override;
    bool DrawChar(ADBaseGE256* target, int32_t font, int32_t x, int32_t y, int32_t character) override;
    int32_t TextWidth(int32_t font, const std::string& text) override;

private:
    const ADFont* FontAt(int32_t font) const;

    std::vector<std::unique_ptr<ADFont>> fonts;
    ADBaseFileSystem* fileSystem = nullptr;
};
