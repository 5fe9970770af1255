#pragma once
// A language table: texts in the pupil's language looked up by name.
#include <string>

class BHBaseLanguage {
public:
    virtual ~BHBaseLanguage() = default;
    virtual std::string GetText(const std::string& /*name*/) { return {}; }
    virtual std::string Replace(const std::string& /*text*/, const std::string& /*oldText*/,
                                const std::string& /*newText*/) {
        return {};
    }
};
