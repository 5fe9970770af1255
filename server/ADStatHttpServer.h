#pragma once
// The statistics server on HTTP: the game's JSON calls under /api/ and the teachers' report under
// /report. TLS when a certificate and key are given.
//
// Built for hostile clients on the school's network (GNU libmicrohttpd, event-driven): a few polling
// threads serve every connection, so idle or slow connections cost a socket, not a thread. Limits:
// connections in all and per client address, an inactivity timeout, headers in number and size,
// and the body size, enforced while reading whatever the transfer encoding (compressed bodies are
// refused). Anything that waits (password hashing, the database) runs in bounded worker pools while
// its connection is suspended; a full pool answers 503 with Retry-After at once.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "ADStatService.h"

class ADStatHttpServer {
public:
    static constexpr int kDefaultPort = 47474;
    static constexpr size_t kMaxBody = 16 * 1024;
    static constexpr int kListenBacklog = 512;
    static constexpr int kMaxHeaders = 64;
    // What one connection may hold for its request line and headers (and read buffer).
    static constexpr size_t kConnectionMemory = 32 * 1024;
    static constexpr int kRetryAfterSeconds = 2;

    struct Options {
        std::string host = "127.0.0.1";
        int port = kDefaultPort; // 0: any free port
        std::string certFile;    // both set: HTTPS
        std::string keyFile;
        bool log = true; // one line per request on standard error
        unsigned maxConnections = 1000;
        // A school behind one NAT address shares this; 30 pupils need about 60.
        unsigned connectionsPerAddress = 256;
        unsigned firstRequestSeconds = 10; // a new connection must complete a request in this
        unsigned idleSeconds = 30;         // a kept-alive connection may wait this long for the next
        unsigned pollingThreads = 2;
        unsigned passwordThreads = 0; // 0: one per core
        unsigned passwordQueue = 64;
        unsigned storageThreads = 16; // calls waiting for the database, grouped in its commits
        unsigned storageQueue = 1024;
    };

    ADStatHttpServer(ADStatService& service, const Options& options);
    ~ADStatHttpServer();
    ADStatHttpServer(const ADStatHttpServer&) = delete;
    ADStatHttpServer& operator=(const ADStatHttpServer&) = delete;

    // False when the certificate or key could not be read.
    bool Valid() const;
    // Binds the address and starts answering; the port bound, or -1.
    int Bind();
    // Serves until Stop; false when it could not.
    bool Serve();
    void Stop();

    struct Front; // the connection handling, in the source file

private:
    ADStatService& service;
    Options options;
    std::unique_ptr<Front> front;
    std::mutex mutex;
    std::condition_variable stopped;
    bool running = false;
};
