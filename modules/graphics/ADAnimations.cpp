/*
 * Loads an animation file into a list of template animations, one per entry, each bound to the
 * image cache and given its frames in file order. Find and At lend templates out. NewCopy builds a
 * new animation from a template and hands it to the caller, who returns it through DestroyCopy;
 * that call releases the copy's images before deleting it. Clear and the destructor delete every
 * template.
 */
#include "ADAnimations.h"

#include "ADAnimation.h"
#include "ADAnimationFile.h"
#include "ADBaseFileSystem.h"

ADAnimations::~ADAnimations() {
    Clear();
}

// Each animation made here, template or copy, gets the set's host callback, type id and object
// name.
std::unique_ptr<ADAnimation> ADAnimations::NewAnimation() const {
    auto animation = std::make_unique<ADAnimation>();
    animation->typeId = TYPE_ANIMATION;
    animation->name = ADAnimation::kObjectName;
    animation->SetHostCallback(hostCallback.function, hostCallback.context);
    return animation;
}

// Returns 0 without touching the templates when there is no file system, no such file or no
// readable bytes. Otherwise it returns 1, even for a file with no entries. Entries are appended to
// any templates already held, and their pictures stay null until ResolveImages runs.
int32_t ADAnimations::Load(ADBaseImageCache* cache, const std::string& fileName,
                           ADBaseFileSystem* fileSystem) {
    files = fileSystem;
    if (files == nullptr || !files->FileExists(fileName)) {
        return 0;
    }
    const std::optional<std::string> bytes = ADReadGameFile(files, fileName);
    if (!bytes) {
        return 0;
    }
    imageCache = cache;

    for (const ADAnimationEntry& entry : ADParseAnimationFile(*bytes)) {
        std::unique_ptr<ADAnimation> animation = NewAnimation();
        animation->Bind(imageCache, entry.id);
        animation->SetName(entry.name);
        for (const auto& f : entry.frames) {
            animation->AddFrame(f[0], f[1], f[2], f[3], f[4], f[5]);
        }
        templates.push_back(std::move(animation));
    }
    return 1;
}

// The templates are moved out first, so the member is already empty while each animation is
// destroyed.
void ADAnimations::Clear() {
    std::vector<std::unique_ptr<ADAnimation>> old;
    old.swap(templates);
    for (std::unique_ptr<ADAnimation>& animation : old) {
        animation.reset();
    }
}

// A linear search, so with duplicate ids the template loaded first wins.
ADBaseAnimation* ADAnimations::Find(int32_t id) {
    for (const std::unique_ptr<ADAnimation>& animation : templates) {
        if (animation->animationId == id) {
            return animation.get();
        }
    }
    return nullptr;
}

ADBaseAnimation* ADAnimations::At(int32_t index) {
    if (index < 0 || index >= Count()) {
        return nullptr;
    }
    return templates[static_cast<size_t>(index)].get();
}

// The copy starts empty, so CopyFrom's append gives exactly the template's frames, with no
// pictures, no current frame and a countdown of zero.
ADBaseAnimation* ADAnimations::NewCopy(int32_t id) {
    ADBaseAnimation* source = Find(id);
    if (source == nullptr) {
        return nullptr;
    }
    std::unique_ptr<ADAnimation> copy = NewAnimation();
    copy->CopyFrom(source);
    // From here the caller holds it until DestroyCopy.
    return copy.release();
}

void ADAnimations::DestroyCopy(ADBaseAnimation* animation, bool destroy) {
    if (animation == nullptr) {
        return;
    }
    animation->ReleaseImages(destroy);
    // Only animations of this module can be destroyed here; anything else stays with its maker.
    // The one delete of this set: a copy made by NewCopy comes back here to be destroyed by its maker.
    if (auto* own = dynamic_cast<ADAnimation*>(animation)) {
        delete own;
    }
}
