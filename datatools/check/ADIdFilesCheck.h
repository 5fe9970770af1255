#pragma once
// The image id file and the animation file: every picture they name exists, every frame shows an
// image id of the id file, every frame line holds six numbers and every entry is closed.
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "ADCheckContext.h"

class ADIdFilesCheck {
public:
    // Checks an id file; gives its ids (first line of each). False when the file is missing.
    static bool CheckIdFile(ADCheckContext& context, const std::string& name,
                            std::map<int32_t, int32_t>& ids);
    // Checks an animation file whose frames show pictures of the id file idFileName; gives its ids.
    static bool CheckAnimationFile(ADCheckContext& context, const std::string& name,
                                   const std::string& idFileName, const std::map<int32_t, int32_t>& ids,
                                   std::set<int32_t>& animationIds);
};
