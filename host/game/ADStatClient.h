#pragma once
// The statistics server as the user list reaches it (multi-user mode). Each call connects anew,
// sends one Windows-1252 text and reports the server's integer result and, where the method has
// one, its out text.
#include <cstdint>
#include <string>

enum class ADStatMethod : int {
    LOGIN = 2,          // name,password -> the pupil's server id (> 0)
    SEND_RESULT = 3,    // name;serverId;line -> ignored
    CHECK_PUPIL = 4,    // name,password -> 0 when the pupil is known with this password
    FETCH_PROGRESS = 5, // name,password -> 0 and the progress text
    // Ours, not one of the statistics interface's: the server would otherwise never learn a pupil's
    // progress, which FETCH_PROGRESS reads back.
    SAVE_PROGRESS = 6 // name;serverId;points;mapNumber -> 0 when stored
};

class ADStatClient {
public:
    virtual ~ADStatClient() = default;
    // False when the server could not be reached or the call failed; result and out are then unset.
    virtual bool Call(ADStatMethod method, const std::string& text, int32_t& result, std::string& out) = 0;
    // Whether a server answers at the configured name (the settings dialog's server test).
    virtual bool Reachable() = 0;
};
