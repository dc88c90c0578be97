#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

// A listening socket that never accepts: connections complete in the kernel's queue
// and then hear nothing, like a stalled server. `acceptedAny()` tells whether anyone
// connected at all.
class RawListener {
public:
    explicit RawListener(const char* host = "127.0.0.1") {
        _fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = 0;
        if (_fd < 0 || ::inet_pton(AF_INET, host, &address.sin_addr) != 1 ||
            ::bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(_fd, 8) != 0)
            throw std::runtime_error(std::string("cannot listen on ") + host);
        socklen_t size = sizeof address;
        ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &size);
        _port = ntohs(address.sin_port);
    }
    ~RawListener() { ::close(_fd); }
    RawListener(const RawListener&) = delete;
    RawListener& operator=(const RawListener&) = delete;

    int port() const { return _port; }

    // Accepts one connection, reads the request head and answers `reply`; gives the
    // head as it came over the wire. Gives up after `limitMs`.
    std::string serveOnce(const std::string& reply, int limitMs = 3000) {
        pollfd waiting{_fd, POLLIN, 0};
        if (::poll(&waiting, 1, limitMs) != 1) return {};
        const int peer = ::accept(_fd, nullptr, nullptr);
        if (peer < 0) return {};
        std::string head;
        char buffer[4096];
        while (head.find("\r\n\r\n") == std::string::npos) {
            pollfd readable{peer, POLLIN, 0};
            if (::poll(&readable, 1, limitMs) != 1) break;
            const ssize_t got = ::recv(peer, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            head.append(buffer, static_cast<size_t>(got));
        }
        ::send(peer, reply.data(), reply.size(), MSG_NOSIGNAL);
        ::close(peer);
        return head;
    }

    bool acceptedAny() const {
        const int flags = ::fcntl(_fd, F_GETFL);
        ::fcntl(_fd, F_SETFL, flags | O_NONBLOCK);
        const int peer = ::accept(_fd, nullptr, nullptr);
        ::fcntl(_fd, F_SETFL, flags);
        if (peer < 0) return false;
        ::close(peer);
        return true;
    }

private:
    int _fd = -1;
    int _port = 0;
};
