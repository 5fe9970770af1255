#pragma once
// The real statistics server of one test on a loopback port of its own, serving on its own thread
// until the test ends.
#include <memory>
#include <string>
#include <thread>

#include "ADStatHttpServer.h"
#include "ADStatService.h"
#include "ADStatStorage.h"
#include "StatTestDatabase.h"

struct RunningStatServer {
    explicit RunningStatServer(const std::string& db, ADStatHttpServer::Options options = {},
                               const ADStatServiceOptions& serviceOptions = StatTestServiceOptions());
    ~RunningStatServer();
    RunningStatServer(const RunningStatServer&) = delete;
    RunningStatServer& operator=(const RunningStatServer&) = delete;
    std::string Name() const { return "127.0.0.1:" + std::to_string(port); }

    std::unique_ptr<ADStatStorage> storage;
    std::unique_ptr<ADStatService> service;
    std::unique_ptr<ADStatHttpServer> http;
    std::thread thread;
    int port = -1;
};
