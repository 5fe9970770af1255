// The Graphics module: graphic objects, the image cache, animations and animation sets.
#include "ADAnimation.h"
#include "ADAnimations.h"
#include "ADGEObject.h"
#include "ADImageCache.h"
#include "ADPluginModule.h"

namespace {
// The image cache is listed second: the order of this table is the order of the information record.
const ADPluginType kTypes[] = {
    ADPluginTypeOf<ADGEObject>(TYPE_GE_OBJECT, ADGEObject::kObjectName),
    ADPluginTypeOf<ADImageCache>(TYPE_IMAGE_CACHE, ADImageCache::kObjectName),
    ADPluginTypeOf<ADAnimation>(TYPE_ANIMATION, ADAnimation::kObjectName),
    ADPluginTypeOf<ADAnimations>(TYPE_ANIMATIONS, ADAnimations::kObjectName),
};

const ADPluginModule kModule{"Graphics", "Graphics and animation objects", "2.0.0.0", 7000, kTypes};
} // namespace

VOLLO_PLUGIN_EXPORTS(kModule)
