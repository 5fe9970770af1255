#include "ADLoginLimiter.h"

bool ADLoginLimiter::Allowed(const std::string& key, int64_t now) {
    std::lock_guard lock(mutex);
    const auto it = windows.find(key);
    return it == windows.end() || it->second.minute != now / 60 || it->second.failures < maxFailures;
}

void ADLoginLimiter::Failed(const std::string& key, int64_t now) {
    std::lock_guard lock(mutex);
    const int64_t minute = now / 60;
    // Old windows go, so the table holds at most the keys of the last minute.
    if (windows.size() > 10000) {
        std::erase_if(windows, [minute](const auto& entry) { return entry.second.minute != minute; });
    }
    Window& window = windows[key];
    if (window.minute != minute) {
        window = {minute, 0};
    }
    ++window.failures;
}
