/*
 * Builds storage, service and HTTP server in order, each using the one before, and serves on a
 * thread that is joined after Stop.
 */
#include "RunningStatServer.h"

RunningStatServer::RunningStatServer(const std::string& db, ADStatHttpServer::Options options,
                                     const ADStatServiceOptions& serviceOptions) {
    storage = ADOpenStatStorage(db);
    service = std::make_unique<ADStatService>(*storage, serviceOptions);
    // Port 0 lets the system choose; only a positive bound port starts the serving thread.
    options.port = 0;
    options.log = false;
    http = std::make_unique<ADStatHttpServer>(*service, options);
    port = http->Bind();
    if (port > 0) {
        thread = std::thread([this] { http->Serve(); });
    }
}

RunningStatServer::~RunningStatServer() {
    http->Stop();
    if (thread.joinable()) {
        thread.join();
    }
}
