#pragma once

#include "game/APIDataBase/ErrorReportContext.h"

namespace game {

// What error reports say of this run: the configuration and user id that the request
// layer holds, and the player's social network.
class ServerReportContext final : public ErrorReportContext {
public:
    std::string configuration() const override;
    std::string userId() const override;
    std::string socialNetwork() const override;
};

}  // namespace game
