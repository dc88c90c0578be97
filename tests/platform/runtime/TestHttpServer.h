#pragma once

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// A loopback HTTP peer for client tests: register handlers on `server`, then
// `start()`; every request that reaches a handler is recorded as received.
class TestHttpServer {
public:
    struct Received {
        std::string method;
        std::string target;  // path and raw query
        httplib::Headers headers;
        std::string body;
    };

    ~TestHttpServer() { stop(); }

    void start() {
        // One request a connection, so that stop() does not wait out a kept-alive one.
        server.set_keep_alive_max_count(1);
        server.set_post_routing_handler([this](const httplib::Request& req, httplib::Response&) {
            std::lock_guard lock(_mutex);
            _received.push_back({req.method, req.target, req.headers, req.body});
        });
        _port = server.bind_to_any_port("127.0.0.1");
        if (_port <= 0) throw std::runtime_error("test server cannot bind");
        _thread = std::thread([this] { server.listen_after_bind(); });
        // stop() before the listening loop runs would be lost.
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    void stop() {
        if (!_thread.joinable()) return;
        server.stop();
        _thread.join();
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }
    int port() const { return _port; }

    std::vector<Received> received() const {
        std::lock_guard lock(_mutex);
        return _received;
    }

    httplib::Server server;

private:
    mutable std::mutex _mutex;
    std::vector<Received> _received;
    int _port = 0;
    std::thread _thread;
};
