#pragma once

#include <httplib.h>

#include <string>

namespace devserver {

// An httplib server that serves one request a connection and gives its handlers
// what httplib alone does not: the request head exactly as it came over the wire
// (httplib drops header lines with empty values), and a way to close the connection
// without answering.
class PeerServer : public httplib::Server {
public:
    // The request line and header lines of the request being handled on this thread
    // (empty outside a handler).
    static std::string currentHead();
    // Closes the connection of the request being handled here, with no answer.
    static void dropConnection();

private:
    bool process_and_close_socket(socket_t sock) override;
};

}  // namespace devserver
