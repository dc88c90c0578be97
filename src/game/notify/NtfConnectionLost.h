#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/notify/Ntf.h"

namespace game {

// The link to a server broke or needs a decision: the reason, the action of the
// message's button (may be empty) and the requested size in bytes (may be absent).
//
//     connectionLost->dispatch(NtfConnectionLost::SERVER_ERROR, nullptr, std::nullopt);
class NtfConnectionLost final
    : public Ntf<NtfConnectionLost, std::string, std::function<void()>, std::optional<double>> {
public:
    static constexpr const char* CONNECTION_LOST = "connection_lost";
    static constexpr const char* NEED_DOWNLOAD = "need_download";
    static constexpr const char* SERVER_ERROR = "server_error";
    static constexpr const char* TECH_STOP = "tech_stop";
};

}  // namespace game
