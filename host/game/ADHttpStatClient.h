#pragma once
// The statistics server over HTTP (vollo-statserver's JSON API). The server is named by the
// "Server" setting, "host" or "host:port" (default port 47474), read anew at every call so that the
// settings dialog's test sees a just typed name. Every call gives up after a short timeout, so an
// unreachable server fails within about two seconds instead of freezing the game. With a CA file the
// calls go over HTTPS and the server's certificate must verify against it.
#include <functional>
#include <string>

#include "ADStatClient.h"

namespace httplib {
class ClientImpl;
class Result;
} // namespace httplib

class ADHttpStatClient : public ADStatClient {
public:
    static constexpr int kDefaultPort = 47474;
    // Finding the name's address and connecting may take kConnectTimeoutMs each, so a server that
    // cannot be reached fails a call within about two seconds; one that is reached has
    // kAnswerTimeoutMs to answer, time enough for its slow password check on a busy machine.
    static constexpr int kConnectTimeoutMs = 1000;
    static constexpr int kAnswerTimeoutMs = 3000;

    // serverName is borrowed and read at every call; caFile empty: plain HTTP.
    ADHttpStatClient(const std::string& serverName, const std::string& caFile);

    bool Call(ADStatMethod method, const std::string& text, int32_t& result, std::string& out) override;
    bool Reachable() override;

    // "host" or "host:port" or "[v6]:port" into host and port; false for an empty or malformed name.
    static bool SplitServerName(const std::string& name, std::string& host, int& port);

private:
    // One connection of the configured kind (HTTPS with the CA file, or HTTP) with the timeouts set.
    httplib::Result Request(const std::string& host, int port,
                            const std::function<httplib::Result(httplib::ClientImpl&)>& send) const;

    const std::string& serverName;
    std::string caFile;
};
