#pragma once
// The statistics server on HTTP: the game's JSON calls under /api/ and the teachers' report under
// /report. TLS when a certificate and key are given.
#include <memory>
#include <string>

#include "ADStatService.h"

namespace httplib {
class Server;
}

class ADStatHttpServer {
public:
    static constexpr int kDefaultPort = 47474;
    static constexpr size_t kMaxBody = 16 * 1024;

    struct Options {
        std::string host = "127.0.0.1";
        int port = kDefaultPort; // 0: any free port
        std::string certFile;    // both set: HTTPS
        std::string keyFile;
        bool log = true; // one line per request on standard error
    };

    ADStatHttpServer(ADStatService& service, const Options& options);
    ~ADStatHttpServer();
    ADStatHttpServer(const ADStatHttpServer&) = delete;
    ADStatHttpServer& operator=(const ADStatHttpServer&) = delete;

    // False when the certificate could not be loaded.
    bool Valid() const;
    // Binds the address; the port bound, or -1. Connections queue from here on.
    int Bind();
    // Serves until Stop; false when it could not.
    bool Serve();
    void Stop();

private:
    void Routes();

    ADStatService& service;
    Options options;
    std::unique_ptr<httplib::Server> http;
    bool tls = false;
};
