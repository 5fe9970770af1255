/*
 * Serves the game's API and the teacher pages over HTTP (or HTTPS) with libmicrohttpd. Bind opens
 * the listening socket, starts the daemon with the callbacks below, and starts a sweeper thread.
 * OnConnection keeps a ConnectionRecord for each connection, so Sweep can close those that send no
 * request in time. OnRequest is called several times per request and keeps an Exchange in the
 * request context. It reads the body under a size limit, then either answers inline or suspends
 * the connection and hands Route to the password or storage pool. The worker resumes the
 * connection with its answer. OnCompleted logs and frees the Exchange, and Stop closes the pools,
 * the sweeper and the daemon in that order.
 */
#include "ADStatHttpServer.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <microhttpd.h>
#include <netdb.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "ADHttpExchange.h"
#include "ADLog.h"
#include "ADTeacherPages.h"
#include "ADWorkPool.h"
#include "ParseInt.h"

namespace {
constexpr const char* kJson = "application/json";
// Why a body over ADStatHttpServer::kMaxBody is refused, whether its length was announced or not.
constexpr const char* kBodyTooLarge = "the body is over 16 KiB";
// How often the sweeper looks for connections past their first-request deadline.
constexpr std::chrono::milliseconds kSweepInterval{500};

// Which pool runs a call: password checks are costly on purpose, storage calls wait for the disk.
enum class Pool { INLINE, PASSWORD, STORAGE };

using Request = ADHttpRequest;
using Answer = ADHttpAnswer;

// The body is the compact dump of the JSON, with no extra headers.
Answer Json(int status, const nlohmann::json& body) {
    return {status, body.dump(), kJson, {}};
}

// "result" is always present; "out" appears only when hasOut is set, and "error" only when it is
// non-empty. The HTTP status is the reply's own.
Answer JsonReply(const ADStatReply& reply) {
    nlohmann::json answer = {{"result", reply.result}};
    if (reply.hasOut) {
        answer["out"] = reply.out;
    }
    if (!reply.error.empty()) {
        answer["error"] = reply.error;
    }
    return Json(reply.status, answer);
}

// A refusal always carries result -1 and the reason in "error".
Answer Refusal(int status, const char* why) {
    return Json(status, {{"result", -1}, {"error", why}});
}

// A 303 with an empty body, so the client fetches the Location with GET.
Answer Redirect(const std::string& to) {
    return {MHD_HTTP_SEE_OTHER, "", "text/html; charset=utf-8", {{"Location", to}}};
}

// The routing table's row: PoolOf reads its pool, and Route calls call with the body's "text" and
// the client's numeric address.
struct ApiMethod {
    const char* path;
    Pool pool;
    ADStatReply (*call)(ADStatService&, const std::string& text, const std::string& address);
};

// The game's calls: the four methods of its statistics interface, and saving progress.
const ApiMethod kMethods[] = {
    {"/api/server-id", Pool::PASSWORD,
     [](ADStatService& s, const std::string& t, const std::string& a) { return s.ServerId(t, a); }},
    {"/api/send-result", Pool::STORAGE,
     [](ADStatService& s, const std::string& t, const std::string& a) { return s.SendResult(t, a); }},
    {"/api/check-pupil", Pool::PASSWORD,
     [](ADStatService& s, const std::string& t, const std::string& a) { return s.CheckPupil(t, a); }},
    {"/api/fetch-progress", Pool::PASSWORD,
     [](ADStatService& s, const std::string& t, const std::string& a) { return s.FetchProgress(t, a); }},
    {"/api/save-progress", Pool::STORAGE,
     [](ADStatService& s, const std::string& t, const std::string& a) { return s.SaveProgress(t, a); }},
};

// Gives the peer's numeric address, or "?" when there is none. An IPv6 peer is given the
// sockaddr_in6 length, and any other family is given the IPv4 length.
std::string AddressText(const sockaddr* address) {
    char host[NI_MAXHOST] = "?";
    if (address != nullptr) {
        const socklen_t length = address->sa_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
        getnameinfo(address, length, host, sizeof host, nullptr, 0, NI_NUMERICHOST);
    }
    return host;
}

// Reads the whole file as bytes; nullopt only when it cannot be opened. An empty file gives "",
// which Valid then treats like a missing one.
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

// One request on its way through the connection: its body as far as read, and once a worker has
// answered it, the answer.
struct Exchange {
    Request request;
    // Once set, it stays set for the rest of the request: later chunks are dropped and the answer
    // is 413.
    bool tooLarge = false;
    // Set when the request has been handed to a pool, so a later call that finds no answer yet
    // just waits.
    bool dispatched = false;
    // Atomic because a worker thread sets it while the connection's thread reads it.
    std::atomic<bool> answered{false};
    Answer answer;
    // Filled by RouteNoting and read by OnCompleted for the log line.
    std::string cause; // why the request failed (the database's message), for its log line
};

// A connection's own record: when it came, and whether it has completed a request yet.
struct ConnectionRecord {
    MHD_Connection* connection = nullptr;
    std::chrono::steady_clock::time_point accepted;
    // Set on the first call of the first request; the sweeper skips the connection from then on.
    bool requested = false;
};

struct ADStatHttpServer::Front {
    // passwordThreads 0 means one thread per hardware thread, at least 1, since
    // hardware_concurrency may report 0. The storage pool takes its count as given. pages is told
    // whether a certificate file was named.
    Front(ADStatService& service, const Options& options)
        : service(service), options(options),
          passwords(options.passwordThreads > 0 ? options.passwordThreads
                                                : std::max(1u, std::thread::hardware_concurrency()),
                    options.passwordQueue),
          storage(options.storageThreads, options.storageQueue), pages(service, !options.certFile.empty()) {}

    ADStatService& service;
    const Options& options;
    ADWorkPool passwords;
    ADWorkPool storage;
    ADTeacherPages pages;
    MHD_Daemon* daemon = nullptr;
    // -1 while nothing is bound.
    int listenSocket = -1;
    bool tls = false;
    std::string cert;
    std::string key;

    // Connections that have not yet completed their first request, for the first-request deadline.
    std::mutex recordsMutex;
    // Maps each record to its socket descriptor, so Sweep can shut the socket down without
    // touching the connection.
    std::map<ConnectionRecord*, int> records; // record -> socket
    std::thread sweeper;
    std::mutex sweeperMutex;
    std::condition_variable sweeperWake;
    // Guarded by sweeperMutex; while it is true, Sweep keeps looping.
    bool sweeping = false;

    Pool PoolOf(const Request& request) const;
    Answer Route(const Request& request);
    void Sweep();
    // Route, with a failure turned into a 500 and its cause kept for the log line.
    Answer RouteNoting(const Request& request, std::string& cause);
    void Log(const Request& request, int status, const std::string& cause) const;
};

// Must pick the same handler Route will run, and checks the same paths in the same order. A POST
// to an API path goes to that method's pool. A teacher page goes to the password pool if it hashes
// passwords, otherwise to storage, except the stylesheet and language pages. Everything else runs
// inline on the connection's thread.
Pool ADStatHttpServer::Front::PoolOf(const Request& request) const {
    if (request.method == "POST") {
        for (const ApiMethod& method : kMethods) {
            if (request.path == method.path) {
                return method.pool;
            }
        }
    }
    if (ADTeacherPages::Serves(request) && request.path != "/report/style.css" &&
        request.path != "/report/language") {
        return ADTeacherPages::HashesPasswords(request) ? Pool::PASSWORD : Pool::STORAGE;
    }
    return Pool::INLINE;
}

// Handles a POST to an API path first, then the teacher pages, then GET /api/ping and GET /, then
// unknown /api/ paths with a JSON 404 and anything else with a plain-text 404. A non-POST to an
// API method's path therefore ends as "unknown method".
Answer ADStatHttpServer::Front::Route(const Request& request) {
    if (request.method == "POST") {
        for (const ApiMethod& method : kMethods) {
            if (request.path != method.path) {
                continue;
            }
            // Parsing with exceptions off gives a discarded value on malformed JSON. Only an
            // object such as {"text":"..."} passes; its text goes to the method.
            const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
            if (body.is_discarded() || !body.is_object() || !body.contains("text") ||
                !body["text"].is_string()) {
                return Refusal(MHD_HTTP_BAD_REQUEST, "expected a JSON object with a text string");
            }
            return JsonReply(method.call(service, body["text"].get<std::string>(), request.address));
        }
    }
    if (ADTeacherPages::Serves(request)) {
        return pages.Answer(request);
    }
    if (request.method == "GET") {
        // Lets a game's "Test" button tell this server from anything else on the port.
        if (request.path == "/api/ping") {
            return Json(MHD_HTTP_OK, {{"service", "vollo-statserver"}, {"version", 1}});
        }
        if (request.path == "/") {
            return Redirect("/report");
        }
    }
    // rfind with position 0 is a prefix test: "/api/x" matches, "/report/api/" does not.
    if (request.path.rfind("/api/", 0) == 0) {
        return Refusal(MHD_HTTP_NOT_FOUND, "unknown method");
    }
    return {MHD_HTTP_NOT_FOUND, "Not found\n", "text/plain; charset=utf-8", {}};
}

// Only std::exception is caught; the client gets a generic 500 and the message goes to the log
// through NoteCause.
Answer ADStatHttpServer::Front::RouteNoting(const Request& request, std::string& cause) {
    Answer answer;
    try {
        answer = Route(request);
    } catch (const std::exception& e) {
        ADLog::NoteCause(e.what());
        answer = Refusal(MHD_HTTP_INTERNAL_SERVER_ERROR, "the server could not store or read this");
    }
    // Whatever was noted while routing on this thread goes with the request, whose line is written
    // on the connection's thread.
    cause = ADLog::TakeCause();
    return answer;
}

void ADStatHttpServer::Front::Log(const Request& request, int status, const std::string& cause) const {
    if (!options.log) {
        return;
    }
    // Method, path without its query, status and peer: never a body, cookie or password. A
    // failure's cause (the database's message) goes on the same line. Control bytes of the path
    // (sent %-encoded) are shown escaped, so a request is always one line.
    std::string path;
    // Each byte below 0x20 and 0x7f becomes four characters, for example a newline byte 0x0a
    // becomes \x0a; all other bytes pass unchanged.
    for (const char c : request.path) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
            path += escaped;
        } else {
            path += c;
        }
    }
    // For example: address GET /report 200, with " (cause)" added only when a cause was noted.
    ADLog::Line(request.address + ' ' + request.method + ' ' + path + ' ' + std::to_string(status) +
                (cause.empty() ? "" : " (" + cause + ")"));
}

// Closes connections that have not completed a first request within the deadline: a client that
// connects and sends nothing, or a header line now and then, holds a socket only that long.
void ADStatHttpServer::Front::Sweep() {
    // sweeperMutex is held except inside wait_for. Stop sets sweeping under it and notifies, so
    // the wait ends early and the loop ends. recordsMutex is taken inside, the same order
    // OnRequest does not need since it never holds sweeperMutex.
    std::unique_lock wait(sweeperMutex);
    while (sweeping) {
        sweeperWake.wait_for(wait, kSweepInterval);
        // With firstRequestSeconds 10, a connection accepted more than 10 s ago with no request is
        // shut down. Every 500 ms the same socket may be shut down again until its thread closes
        // it.
        const auto deadline =
            std::chrono::steady_clock::now() - std::chrono::seconds(options.firstRequestSeconds);
        std::lock_guard lock(recordsMutex);
        for (const auto& [record, socket] : records) {
            if (!record->requested && record->accepted < deadline) {
                // The connection's own thread sees the end of the stream and closes it.
                shutdown(socket, SHUT_RDWR);
            }
        }
    }
}

namespace {
using Front = ADStatHttpServer::Front;

// MHD_RESPMEM_MUST_COPY lets libmicrohttpd keep its own copy of the body. The response is
// destroyed right after queuing, since the queued connection holds its own reference. A failed
// creation returns MHD_NO, which ends the connection.
MHD_Result Queue(MHD_Connection* connection, const Answer& answer) {
    MHD_Response* response = MHD_create_response_from_buffer(
        answer.body.size(), const_cast<char*>(answer.body.data()), MHD_RESPMEM_MUST_COPY);
    if (response == nullptr) {
        return MHD_NO;
    }
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, answer.type.c_str());
    for (const auto& [name, value] : answer.headers) {
        MHD_add_response_header(response, name.c_str(), value.c_str());
    }
    const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(answer.status), response);
    MHD_destroy_response(response);
    return queued;
}

// A refusal of the request's form (size, encoding, headers): the connection ends with it, so the
// client cannot go on sending what was refused.
Answer Closing(int status, const char* why) {
    Answer answer = Refusal(status, why);
    answer.headers.emplace_back(MHD_HTTP_HEADER_CONNECTION, "close");
    return answer;
}

// Called once per query argument. A later duplicate key overwrites an earlier one, and an argument
// without a value is stored as "".
MHD_Result CollectQuery(void* map, MHD_ValueKind, const char* key, const char* value) {
    if (key != nullptr) {
        (*static_cast<std::map<std::string, std::string>*>(map))[key] = value != nullptr ? value : "";
    }
    return MHD_YES;
}

// The first call of a request: its headers are in. Refuses what is too big or compressed before any
// of the body is read.
std::optional<Answer> CheckHeaders(MHD_Connection* connection) {
    // With no iterator, MHD_get_connection_values only counts the headers.
    if (MHD_get_connection_values(connection, MHD_HEADER_KIND, nullptr, nullptr) >
        ADStatHttpServer::kMaxHeaders) {
        return Closing(MHD_HTTP_REQUEST_HEADER_FIELDS_TOO_LARGE, "too many header fields");
    }
    const char* encoding =
        MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_ENCODING);
    // Any encoding other than "identity" is refused, since the body is never decoded.
    if (encoding != nullptr && std::string(encoding) != "identity") {
        return Closing(MHD_HTTP_UNSUPPORTED_MEDIA_TYPE, "compressed bodies are not accepted");
    }
    const char* length =
        MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
    if (length != nullptr) {
        char* end = nullptr;
        // A length that is not all digits, such as "12abc" (end stops at 'a'), is refused as too
        // large as well, like one over kMaxBody.
        const unsigned long long bytes = std::strtoull(length, &end, 10);
        if (end == length || *end != '\0' || bytes > ADStatHttpServer::kMaxBody) {
            return Closing(MHD_HTTP_CONTENT_TOO_LARGE, kBodyTooLarge);
        }
    }
    return std::nullopt;
}

// Queues an answer given on the connection's own thread, kept for the log line.
MHD_Result Answered(MHD_Connection* connection, Exchange& exchange, Answer answer) {
    // The answer is kept in the Exchange, so OnCompleted can log its status.
    exchange.answer = std::move(answer);
    exchange.answered = true;
    return Queue(connection, exchange.answer);
}

// libmicrohttpd calls this several times per request. The first call, with *context null, comes
// when the headers are in. Each body chunk comes with *uploadSize > 0. A call with no data comes
// when the body is done, and calls come again after each resume; the Exchange carries the request
// across them.
MHD_Result OnRequest(void* cls, MHD_Connection* connection, const char* url, const char* method, const char*,
                     const char* uploadData, size_t* uploadSize, void** context) {
    Front& front = *static_cast<Front*>(cls);
    auto* exchange = static_cast<Exchange*>(*context);
    if (exchange == nullptr) {
        exchange = new Exchange;
        *context = exchange;
        exchange->request.method = method;
        exchange->request.path = url;
        exchange->request.address =
            AddressText(MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr);
        // From now on the connection is an ordinary kept-alive one with the idle timeout.
        MHD_set_connection_option(connection, MHD_CONNECTION_OPTION_TIMEOUT, front.options.idleSeconds);
        if (auto* record = static_cast<ConnectionRecord*>(
                MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT)->socket_context)) {
            // Taken because the sweeper reads requested under the same lock.
            std::lock_guard lock(front.recordsMutex);
            record->requested = true;
        }
        // A refusal is queued before any body has been read.
        if (const std::optional<Answer> refusal = CheckHeaders(connection)) {
            return Answered(connection, *exchange, *refusal);
        }
        return MHD_YES;
    }
    if (*uploadSize > 0) {
        // The limit holds while reading, whatever the transfer encoding: what is over it is dropped.
        if (exchange->request.body.size() + *uploadSize > ADStatHttpServer::kMaxBody) {
            exchange->tooLarge = true;
            exchange->request.body.clear();
            exchange->request.body.shrink_to_fit();
        } else if (!exchange->tooLarge) {
            exchange->request.body.append(uploadData, *uploadSize);
        }
        *uploadSize = 0;
        return MHD_YES;
    }
    // Reached after a worker or the busy path has set the answer and resumed the connection.
    if (exchange->answered) {
        return Queue(connection, exchange->answer);
    }
    if (exchange->tooLarge) {
        return Answered(connection, *exchange, Closing(MHD_HTTP_CONTENT_TOO_LARGE, kBodyTooLarge));
    }
    if (exchange->dispatched) {
        return MHD_YES; // woken without an answer: keep waiting
    }
    Request& request = exchange->request;
    // Only the session and language cookies are copied into the request.
    for (const char* name : {ADTeacherPages::kSessionCookie, ADTeacherPages::kLanguageCookie}) {
        if (const char* cookie = MHD_lookup_connection_value(connection, MHD_COOKIE_KIND, name)) {
            request.cookies[name] = cookie;
        }
    }
    const auto header = [connection](const char* name) {
        const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
        return value != nullptr ? std::string(value) : std::string();
    };
    request.contentType = header(MHD_HTTP_HEADER_CONTENT_TYPE);
    request.acceptLanguage = header(MHD_HTTP_HEADER_ACCEPT_LANGUAGE);
    MHD_get_connection_values(connection, MHD_GET_ARGUMENT_KIND, CollectQuery, &request.query);
    const Pool pool = front.PoolOf(request);
    if (pool == Pool::INLINE) {
        return Answered(connection, *exchange, front.RouteNoting(request, exchange->cause));
    }
    exchange->dispatched = true;
    // Suspends before submitting, so the worker's resume cannot come before the suspend. While
    // suspended, the connection and its Exchange stay as they are for the worker to fill.
    MHD_suspend_connection(connection);
    ADWorkPool& workers = pool == Pool::PASSWORD ? front.passwords : front.storage;
    const bool queued = workers.TrySubmit([&front, exchange, connection] {
        exchange->answer = front.RouteNoting(exchange->request, exchange->cause);
        exchange->answered = true;
        MHD_resume_connection(connection);
    });
    // The pool refused the task, so a 503 with Retry-After is set. answered is set before the
    // resume, so the next call queues this answer.
    if (!queued) {
        exchange->answer = Refusal(MHD_HTTP_SERVICE_UNAVAILABLE, "the server is busy, try again");
        exchange->answer.headers.emplace_back(MHD_HTTP_HEADER_RETRY_AFTER,
                                              std::to_string(ADStatHttpServer::kRetryAfterSeconds));
        exchange->answered = true;
        MHD_resume_connection(connection);
    }
    return MHD_YES;
}

// Status 0 in the log means the request ended without an answer. The Exchange is deleted here and
// the context cleared, so it is freed once per request.
void OnCompleted(void* cls, MHD_Connection*, void** context, MHD_RequestTerminationCode) {
    auto* exchange = static_cast<Exchange*>(*context);
    if (exchange != nullptr) {
        static_cast<Front*>(cls)->Log(exchange->request, exchange->answered ? exchange->answer.status : 0,
                                      exchange->cause);
        delete exchange;
        *context = nullptr;
    }
}

void OnConnection(void* cls, MHD_Connection* connection, void** context,
                  MHD_ConnectionNotificationCode code) {
    Front& front = *static_cast<Front*>(cls);
    std::lock_guard lock(front.recordsMutex);
    // A starting connection gets a record stamped now and its socket registered. Any other notice
    // (the connection closing) removes the record from the map and deletes it under the same lock.
    if (code == MHD_CONNECTION_NOTIFY_STARTED) {
        auto* record = new ConnectionRecord{connection, std::chrono::steady_clock::now(), false};
        *context = record;
        front.records[record] =
            MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
    } else if (auto* record = static_cast<ConnectionRecord*>(*context)) {
        front.records.erase(record);
        delete record;
        *context = nullptr;
    }
}

// Messages longer than 511 characters are cut off; trailing newlines are stripped before the line
// is logged.
void OnError(void*, const char* format, va_list arguments) {
    char text[512];
    std::vsnprintf(text, sizeof text, format, arguments);
    std::string line = text;
    while (!line.empty() && line.back() == '\n') {
        line.pop_back();
    }
    ADLog::Line(line);
}

// Tries each resolved address until one socket passes setsockopt, bind and listen, and closes any
// that fail. With port 0, bound receives the port the system chose. On failure it returns -1 and
// leaves bound untouched.
int ListenSocket(const std::string& host, int port, int& bound) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
        return -1;
    }
    int listening = -1;
    for (addrinfo* at = found; at != nullptr && listening < 0; at = at->ai_next) {
        // SOCK_CLOEXEC keeps the socket out of any child process that is started.
        listening = socket(at->ai_family, at->ai_socktype | SOCK_CLOEXEC, at->ai_protocol);
        const int on = 1;
        if (listening >= 0 && (setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
                               bind(listening, at->ai_addr, at->ai_addrlen) != 0 ||
                               listen(listening, ADStatHttpServer::kListenBacklog) != 0)) {
            close(listening);
            listening = -1;
        }
    }
    freeaddrinfo(found);
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (listening >= 0 && getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        bound = ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&address)->sin6_port
                                                    : reinterpret_cast<sockaddr_in*>(&address)->sin_port);
    }
    return listening;
}
} // namespace

// TLS is used only when both a certificate and a key file are named. A file that cannot be read
// becomes "", so Valid turns false and Bind refuses.
ADStatHttpServer::ADStatHttpServer(ADStatService& given, const Options& chosen)
    : service(given), options(chosen), front(std::make_unique<Front>(service, options)) {
    if (!options.certFile.empty() && !options.keyFile.empty()) {
        front->tls = true;
        front->cert = ReadFile(options.certFile).value_or("");
        front->key = ReadFile(options.keyFile).value_or("");
    }
}

ADStatHttpServer::~ADStatHttpServer() {
    Stop();
}

// Without TLS the server is always valid; with TLS it needs both PEM texts non-empty.
bool ADStatHttpServer::Valid() const {
    return !front->tls || (!front->cert.empty() && !front->key.empty());
}

// Returns the bound port, or -1 when the TLS files are not valid, the server is already bound, or
// the socket or daemon fails.
int ADStatHttpServer::Bind() {
    if (!Valid() || front->daemon != nullptr) {
        return -1;
    }
    int port = -1;
    front->listenSocket = ListenSocket(options.host, options.port, port);
    if (front->listenSocket < 0) {
        return -1;
    }
    unsigned flags = MHD_USE_AUTO_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME;
    if (front->tls) {
        flags |= MHD_USE_TLS;
    }
    // MHD_OPTION_CONNECTION_TIMEOUT is the first-request timeout, and OnRequest replaces it per
    // connection with idleSeconds. The polling thread count is at least 1.
    std::vector<MHD_OptionItem> items = {
        {MHD_OPTION_LISTEN_SOCKET, front->listenSocket, nullptr},
        {MHD_OPTION_THREAD_POOL_SIZE, std::max(1u, options.pollingThreads), nullptr},
        {MHD_OPTION_CONNECTION_LIMIT, options.maxConnections, nullptr},
        {MHD_OPTION_PER_IP_CONNECTION_LIMIT, options.connectionsPerAddress, nullptr},
        {MHD_OPTION_CONNECTION_TIMEOUT, options.firstRequestSeconds, nullptr},
        {MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemory, nullptr},
        {MHD_OPTION_NOTIFY_COMPLETED, reinterpret_cast<intptr_t>(&OnCompleted), front.get()},
        {MHD_OPTION_NOTIFY_CONNECTION, reinterpret_cast<intptr_t>(&OnConnection), front.get()},
        {MHD_OPTION_EXTERNAL_LOGGER, reinterpret_cast<intptr_t>(&OnError), nullptr},
    };
    if (front->tls) {
        // libmicrohttpd takes the PEM texts by pointer; they are Front members, so they last as
        // long as the daemon.
        items.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, front->cert.data()});
        items.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, front->key.data()});
    }
    // MHD_OPTION_END ends the array passed through MHD_OPTION_ARRAY.
    items.push_back({MHD_OPTION_END, 0, nullptr});
    front->daemon = MHD_start_daemon(flags, 0, nullptr, nullptr, &OnRequest, front.get(), MHD_OPTION_ARRAY,
                                     items.data(), MHD_OPTION_END);
    if (front->daemon == nullptr) {
        close(front->listenSocket);
        front->listenSocket = -1;
        return -1;
    }
    // sweeping is set before the thread starts, so Sweep's loop runs at least once.
    front->sweeping = true;
    front->sweeper = std::thread([this] { front->Sweep(); });
    // running is set under mutex, the lock Serve waits on, and only after everything has started.
    std::lock_guard lock(mutex);
    running = true;
    return port;
}

// Returns false at once if Bind has not succeeded; otherwise it blocks until Stop clears running.
bool ADStatHttpServer::Serve() {
    std::unique_lock lock(mutex);
    if (!running) {
        return false;
    }
    stopped.wait(lock, [this] { return !running; });
    return true;
}

// The pools are closed first so that queued work answers and resumes its connections while the
// daemon still runs. Then the sweeper is stopped, then the daemon, then the socket. A second call,
// as from the destructor, finds daemon null and only updates running again.
void ADStatHttpServer::Stop() {
    std::lock_guard lock(mutex);
    if (front->daemon != nullptr) {
        // Work already queued finishes and answers; new calls are refused as busy meanwhile.
        front->passwords.Close();
        front->storage.Close();
        {
            std::lock_guard wake(front->sweeperMutex);
            front->sweeping = false;
        }
        front->sweeperWake.notify_all();
        front->sweeper.join();
        MHD_stop_daemon(front->daemon);
        front->daemon = nullptr;
        close(front->listenSocket);
        front->listenSocket = -1;
    }
    running = false;
    // Wakes any thread blocked in Serve.
    stopped.notify_all();
}
