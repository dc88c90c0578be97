#pragma once

#include <httplib.h>

#include <string>

namespace devserver {

// An httplib server that gives its handlers what httplib alone does not: the request
// head exactly as it came over the wire (httplib drops header lines with empty
// values), and a way to close the connection without answering. It serves one request
// a connection, or, kept alive, further requests on it until the peer closes it, it
// stays idle for KEEP_ALIVE_IDLE_MS, or the server stops.
class PeerServer : public httplib::Server {
public:
    static constexpr int KEEP_ALIVE_IDLE_MS = 5000;

    // Before the server starts.
    void setKeepAlive(bool keepAlive) { _keepAlive = keepAlive; }

    // The request line and header lines of the request being handled on this thread
    // (empty outside a handler).
    static std::string currentHead();
    // Closes the connection of the request being handled here, with no answer.
    static void dropConnection();

private:
    bool process_and_close_socket(socket_t sock) override;

    bool _keepAlive = false;
};

}  // namespace devserver
