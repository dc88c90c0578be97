/*
 * A single background thread accepts connections, reads requests and answers them, so connections
 * need no lock while it runs. Other threads use only the port, fixed before the thread starts, and
 * a locked copy of the noted paths. Shutdown sets a flag, waits for the thread and only then
 * closes the sockets.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// A loopback HTTP/1.1 peer that keeps every connection open for further requests and
// answers each GET with "ok", except a request for "/drop": its connection is closed
// without an answer. It notes the path of every request that arrives.
class KeepAlivePeer {
public:
    KeepAlivePeer() {
        _listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The port stays zero, so the system picks a free one; getsockname below reads it back.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        if (_listener < 0 || ::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(_listener, 8) != 0)
            throw std::runtime_error("keep-alive peer cannot listen");
        socklen_t size = sizeof address;
        ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
        _port = ntohs(address.sin_port);
        // Started last, as serve uses the listener at once.
        _thread = std::thread([this] { serve(); });
    }
    ~KeepAlivePeer() {
        // serve wakes from poll at least every 20 ms and sees the flag. The sockets may be closed
        // only after the join, when nothing uses them any more.
        _stopping = true;
        _thread.join();
        for (const Connection& c : _connections) ::close(c.fd);
        ::close(_listener);
    }
    KeepAlivePeer(const KeepAlivePeer&) = delete;
    KeepAlivePeer& operator=(const KeepAlivePeer&) = delete;

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }
    // Gives a copy, since the thread may add paths at any time.
    std::vector<std::string> paths() const {
        std::lock_guard lock(_mutex);
        return _paths;
    }

private:
    struct Connection {
        int fd;
        // Bytes received that do not yet make up a whole request head.
        std::string pending;
    };

    void serve() {
        while (!_stopping) {
            std::vector<pollfd> watched{{_listener, POLLIN, 0}};
            for (const Connection& c : _connections) watched.push_back({c.fd, POLLIN, 0});
            // A timeout or an interrupted wait goes back to check the stop flag.
            if (::poll(watched.data(), watched.size(), 20) <= 0) continue;
            if (watched[0].revents & POLLIN)
                _connections.push_back({::accept(_listener, nullptr, nullptr), {}});
            // Entry i of watched belongs to connection i - 1, as the listener is entry 0. Going
            // backwards, an erase does not shift those still to be visited. A connection accepted
            // just above has no entry yet and waits for the next round.
            for (size_t i = watched.size() - 1; i > 0; --i)
                if (watched[i].revents && !readFrom(_connections[i - 1])) {
                    ::close(_connections[i - 1].fd);
                    _connections.erase(_connections.begin() + static_cast<std::ptrdiff_t>(i - 1));
                }
        }
    }

    // Whether the connection stays open.
    bool readFrom(Connection& c) {
        char buffer[4096];
        const ssize_t got = ::recv(c.fd, buffer, sizeof buffer, 0);
        if (got <= 0) return false;
        c.pending.append(buffer, static_cast<size_t>(got));
        // One read may bring several requests or part of one. Each full head is answered in turn
        // and the rest stays pending.
        for (size_t end; (end = c.pending.find("\r\n\r\n")) != std::string::npos;) {
            // The path lies between the first two spaces: in "GET /a HTTP/1.1" start is 4, the
            // next space is at 6, and the two characters give "/a".
            const size_t start = c.pending.find(' ') + 1;
            const std::string path = c.pending.substr(start, c.pending.find(' ', start) - start);
            c.pending.erase(0, end + 4);
            {
                std::lock_guard lock(_mutex);
                // Noted before the check for /drop, so a dropped request is listed too.
                _paths.push_back(path);
            }
            if (path == "/drop") return false;
            const std::string reply =
                "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: keep-alive\r\n\r\nok";
            ::send(c.fd, reply.data(), reply.size(), MSG_NOSIGNAL);
        }
        return true;
    }

    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    std::vector<Connection> _connections;
    // Guards _paths alone.
    mutable std::mutex _mutex;
    std::vector<std::string> _paths;
    std::thread _thread;
};
