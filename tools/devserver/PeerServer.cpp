#include "devserver/PeerServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace devserver {

namespace {

constexpr int READ_TIMEOUT_MS = 5000;
constexpr int WRITE_TIMEOUT_MS = 5000;
// How often an idle kept-alive connection looks whether the server is stopping.
constexpr int IDLE_STEP_MS = 50;

// The socket of one connection, noting the bytes of the request head as they are read.
class RecordingStream final : public httplib::Stream {
public:
    explicit RecordingStream(int fd) : _fd(fd) {}

    bool is_readable() const override { return ready(POLLIN, READ_TIMEOUT_MS); }
    bool is_writable() const override { return !dropped && ready(POLLOUT, WRITE_TIMEOUT_MS); }

    ssize_t read(char* ptr, size_t size) override {
        if (!ready(POLLIN, READ_TIMEOUT_MS)) return -1;
        const ssize_t got = ::recv(_fd, ptr, size, 0);
        if (got > 0 && !_headComplete) {
            head.append(ptr, static_cast<size_t>(got));
            if (const size_t end = head.find("\r\n\r\n"); end != std::string::npos) {
                head.resize(end + 2);
                _headComplete = true;
            }
        }
        return got;
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (dropped || !ready(POLLOUT, WRITE_TIMEOUT_MS)) return -1;
        return ::send(_fd, ptr, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { address(true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { address(false, ip, port); }
    socket_t socket() const override { return _fd; }

    // The next request on this connection starts: its head is noted afresh.
    void nextRequest() {
        head.clear();
        _headComplete = false;
    }

    // Waits until the peer sends more (or closes), for at most `idleMs`, and gives up
    // early once `running` turns false. Whether there is something to read.
    template <class Running>
    bool awaitMore(int idleMs, Running running) const {
        for (int waited = 0; waited < idleMs && running(); waited += IDLE_STEP_MS)
            if (ready(POLLIN, IDLE_STEP_MS)) return true;
        return false;
    }

    std::string head;
    bool dropped = false;

private:
    bool ready(short events, int timeoutMs) const {
        pollfd entry{_fd, events, 0};
        return ::poll(&entry, 1, timeoutMs) > 0 && (entry.revents & events);
    }

    void address(bool remote, std::string& ip, int& port) const {
        sockaddr_storage storage{};
        socklen_t size = sizeof storage;
        auto* raw = reinterpret_cast<sockaddr*>(&storage);
        if ((remote ? ::getpeername(_fd, raw, &size) : ::getsockname(_fd, raw, &size)) != 0) return;
        char text[INET6_ADDRSTRLEN] = {};
        if (storage.ss_family == AF_INET) {
            const auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
            ::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
            port = ntohs(v4->sin_port);
        } else if (storage.ss_family == AF_INET6) {
            const auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
            ::inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
            port = ntohs(v6->sin6_port);
        }
        ip = text;
    }

    int _fd;
    bool _headComplete = false;
};

thread_local RecordingStream* t_stream = nullptr;

}  // namespace

std::string PeerServer::currentHead() {
    return t_stream ? t_stream->head : std::string();
}

void PeerServer::dropConnection() {
    if (t_stream) t_stream->dropped = true;
}

bool PeerServer::process_and_close_socket(socket_t sock) {
    bool ok = false;
    {
        RecordingStream stream(sock);
        t_stream = &stream;
        bool closed = false;
        // A stop does not wait for an idle kept-alive peer: the wait looks every step.
        do {
            stream.nextRequest();
            ok = process_request(stream, !_keepAlive, closed, nullptr);
        } while (_keepAlive && ok && !closed && !stream.dropped &&
                 stream.awaitMore(KEEP_ALIVE_IDLE_MS, [this] { return is_running(); }));
        t_stream = nullptr;
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return ok;
}

}  // namespace devserver
