#pragma once

#include <string>

namespace game {

// What an error report says about the player and the server link. The server
// protocol layer knows the chosen configuration and the user id, the social
// controller the network.
class ErrorReportContext {
public:
    virtual ~ErrorReportContext() = default;

    // The server configuration chosen in this run ("fb_production", ...), or empty.
    virtual std::string configuration() const = 0;
    // The player's identifier from the server, or empty before it gave one.
    virtual std::string userId() const = 0;
    // "fb_mobile" or "vk_mobile", or empty for a guest.
    virtual std::string socialNetwork() const = 0;
};

}  // namespace game
