/*
 * Talks to the statistics server over HTTP with one fresh connection per call. Call and Reachable
 * first split the current server name into host and port, then Request resolves the host on a
 * detached thread under a time limit and opens an HTTPS client (with a CA file) or a plain one,
 * pinned to the resolved address. Call posts {"text": ...} with the Windows-1252 text converted to
 * UTF-8. It accepts only a 200 answer of at most kMaxAnswer bytes whose JSON object holds an
 * integer "result" that fits in int32_t; "out" is optional. Nothing is kept between calls except
 * the borrowed name and the CA path.
 */
#include "ADHttpStatClient.h"

#include <arpa/inet.h>
#include <condition_variable>
#include <httplib.h>
#include <memory>
#include <mutex>
#include <netdb.h>
#include <nlohmann/json.hpp>
#include <thread>

#include "ADHostSettings.h"
#include "Encoding.h"
#include "ParseInt.h"

namespace {
// A value outside the enum, such as a cast integer, gets nullptr, and Call then fails before
// connecting.
const char* PathOf(ADStatMethod method) {
    switch (method) {
    case ADStatMethod::LOGIN:
        return "/api/server-id";
    case ADStatMethod::SEND_RESULT:
        return "/api/send-result";
    case ADStatMethod::CHECK_PUPIL:
        return "/api/check-pupil";
    case ADStatMethod::FETCH_PROGRESS:
        return "/api/fetch-progress";
    case ADStatMethod::SAVE_PROGRESS:
        return "/api/save-progress";
    }
    return nullptr;
}

// Answers larger than this are not from our server.
constexpr size_t kMaxAnswer = 64 * 1024;
} // namespace

ADHttpStatClient::ADHttpStatClient(const std::string& name, const std::string& ca)
    : serverName(name), caFile(ca) {}

// Example: " [::1]:8080 " trims to "[::1]:8080", giving host "::1" and port 8080; "pc:" has an
// empty port text and keeps kDefaultPort; "pc:0" fails the range check.
bool ADHttpStatClient::SplitServerName(const std::string& name, std::string& host, int& port) {
    std::string text = name;
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.erase(text.begin());
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.pop_back();
    }
    port = kDefaultPort;
    std::string portText;
    // The bracketed form lets an IPv6 address carry a port; anything after ']' must start with
    // ':'.
    if (!text.empty() && text.front() == '[') {
        const size_t close = text.find(']');
        if (close == std::string::npos) {
            return false;
        }
        host = text.substr(1, close - 1);
        const std::string rest = text.substr(close + 1);
        if (!rest.empty()) {
            if (rest[0] != ':') {
                return false;
            }
            portText = rest.substr(1);
        }
    } else {
        // Without brackets, the first colon splits host from port, so an IPv6 address has to be
        // bracketed to be given whole.
        const size_t colon = text.find(':');
        host = text.substr(0, colon);
        if (colon != std::string::npos) {
            portText = text.substr(colon + 1);
        }
    }
    if (!portText.empty()) {
        int32_t value = 0;
        if (!TryParseInt(portText, value) || value < 1 || value > 65535) {
            return false;
        }
        port = value;
    }
    // This catches names such as ":80" or "[]:80", which leave no host.
    if (host.empty()) {
        return false;
    }
    // This computer's own name may resolve to an address the server does not listen on (Debian maps
    // it to 127.0.1.1); the loopback address always reaches a server on this computer.
    if (Cp1252EqualNoCase(host, ADHostSettings::LocalComputerName())) {
        // The comparison ignores case under Windows-1252.
        host = "127.0.0.1";
    }
    for (const char c : host) {
        // A host name, IPv4 or IPv6 address: nothing that could change the request.
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
              c == '-' || c == ':' || c == '_')) {
            return false;
        }
    }
    return true;
}

namespace {
// The address of host, or empty when it cannot be found within timeoutMs. The system's resolver has
// no timeout of its own (a missing name server can hold it for many seconds), so it runs on a thread
// of its own that may finish after the caller has given up.
std::string Resolve(const std::string& host, int timeoutMs) {
    // The state is shared through shared_ptr so the detached thread can still write into it after
    // Resolve has returned on a timeout.
    struct Lookup {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        std::string address;
    };
    auto lookup = std::make_shared<Lookup>();
    std::thread([lookup, host] {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        std::string address;
        // Only the first address that getaddrinfo returns is used.
        if (getaddrinfo(host.c_str(), nullptr, &hints, &found) == 0 && found != nullptr) {
            char text[INET6_ADDRSTRLEN] = {};
            const void* raw =
                found->ai_family == AF_INET6
                    ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(found->ai_addr)->sin6_addr)
                    : static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr);
            if (inet_ntop(found->ai_family, raw, text, sizeof text) != nullptr) {
                address = text;
            }
        }
        if (found != nullptr) {
            freeaddrinfo(found);
        }
        // The result is published under the lock, so the waiting caller sees finished and address
        // together.
        std::lock_guard lock(lookup->mutex);
        lookup->address = address;
        lookup->finished = true;
        lookup->done.notify_all();
    }).detach();
    std::unique_lock lock(lookup->mutex);
    // The predicate guards against spurious wakeups; on timeout finished is still false and the
    // caller gets an empty string.
    lookup->done.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&lookup] { return lookup->finished; });
    return lookup->finished ? lookup->address : std::string();
}

void Configure(httplib::ClientImpl& client) {
    client.set_connection_timeout(std::chrono::milliseconds(ADHttpStatClient::kConnectTimeoutMs));
    client.set_read_timeout(std::chrono::milliseconds(ADHttpStatClient::kAnswerTimeoutMs));
    client.set_write_timeout(std::chrono::milliseconds(ADHttpStatClient::kAnswerTimeoutMs));
    client.set_keep_alive(false);
    client.set_tcp_nodelay(true);
}
} // namespace

httplib::Result
ADHttpStatClient::Request(const std::string& host, int port,
                          const std::function<httplib::Result(httplib::ClientImpl&)>& send) const {
    // A name that cannot be resolved in time is reported as a connection error, as if no answer
    // came. Resolving and connecting each get kConnectTimeoutMs.
    const std::string address = Resolve(host, kConnectTimeoutMs);
    if (address.empty()) {
        return httplib::Result(nullptr, httplib::Error::Connection);
    }
    std::unique_ptr<httplib::ClientImpl> client;
    if (!caFile.empty()) {
        auto secure = std::make_unique<httplib::SSLClient>(host, port);
        secure->set_ca_cert_path(caFile.c_str());
        secure->enable_server_certificate_verification(true);
        client = std::move(secure);
    } else {
        client = std::make_unique<httplib::ClientImpl>(host, port);
    }
    Configure(*client);
    // Connect to the address found, while certificates are still checked against the name.
    client->set_hostname_addr_map({{host, address}});
    return send(*client);
}

bool ADHttpStatClient::Call(ADStatMethod method, const std::string& text, int32_t& result, std::string& out) {
    std::string host;
    int port = 0;
    const char* path = PathOf(method);
    // Both the path and the server name are checked before anything goes on the network.
    if (path == nullptr || !SplitServerName(serverName, host, port)) {
        return false;
    }
    const std::string body = nlohmann::json{{"text", Cp1252ToUtf8(text)}}.dump();
    const httplib::Result answer = Request(
        host, port, [&](httplib::ClientImpl& client) { return client.Post(path, body, "application/json"); });
    // An empty Result means no HTTP answer arrived at all (timeout, refused, failed TLS).
    if (!answer || answer->status != 200 || answer->body.size() > kMaxAnswer) {
        return false;
    }
    // Parsing with exceptions off turns malformed JSON into a discarded value instead of a throw.
    const nlohmann::json reply = nlohmann::json::parse(answer->body, nullptr, false);
    if (reply.is_discarded() || !reply.is_object() || !reply.contains("result") ||
        !reply["result"].is_number_integer()) {
        return false;
    }
    const int64_t value = reply["result"].get<int64_t>();
    // The range is checked before narrowing, so a large server number fails instead of wrapping.
    if (value < INT32_MIN || value > INT32_MAX) {
        return false;
    }
    result = static_cast<int32_t>(value);
    // A missing or non-string "out" leaves out as the caller passed it.
    if (reply.contains("out") && reply["out"].is_string()) {
        out = Utf8ToCp1252(reply["out"].get<std::string>());
    }
    return true;
}

bool ADHttpStatClient::Reachable() {
    std::string host;
    int port = 0;
    if (!SplitServerName(serverName, host, port)) {
        return false;
    }
    const httplib::Result answer =
        Request(host, port, [](httplib::ClientImpl& client) { return client.Get("/api/ping"); });
    if (!answer || answer->status != 200) {
        return false;
    }
    const nlohmann::json reply = nlohmann::json::parse(answer->body, nullptr, false);
    // The answer must also name the expected service, so any other HTTP server on that port does
    // not pass as reachable.
    return !reply.is_discarded() && reply.is_object() && reply.value("service", "") == "vollo-statserver";
}
