#pragma once
// An animation set: one template per entry of an animation file, handed out as independent copies.
#include <memory>
#include <vector>

#include "ADAnimation.h"
#include "ADBaseAnimations.h"

class ADAnimations final : public ADBaseAnimations {
public:
    static constexpr const char* kObjectName = "ADAnimations";

    ADAnimations() = default;
    ~ADAnimations();

    int32_t Load(ADBaseImageCache* cache, const std::string& fileName, ADBaseFileSystem* files) override;
    void Clear() override;
    ADBaseAnimation* Find(int32_t id) override;
    ADBaseAnimation* At(int32_t index) override;
    int32_t Count() override { return static_cast<int32_t>(templates.size()); }
    ADBaseAnimation* NewCopy(int32_t id) override;
    void DestroyCopy(ADBaseAnimation* animation, bool destroy) override;

private:
    std::unique_ptr<ADAnimation> NewAnimation() const;

    // Only lent out (Find, At); copies (NewCopy) leave the set and come back through DestroyCopy.
    std::vector<std::unique_ptr<ADAnimation>> templates;
    ADBaseImageCache* imageCache = nullptr;
    ADBaseFileSystem* files = nullptr;
};
