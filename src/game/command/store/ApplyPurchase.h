#pragma once

#include <memory>

#include "platform/mvc/Injector.h"

namespace game {

class PendingPurchases;
class ServerAPI;

// Reports the pending store purchases to the game server, newest first, each in a
// request of its own and without waiting for the answers. An entry stays pending until
// the server has answered its report; one whose report did not arrive is reported again
// with the next report, and one whose report is under way is not sent twice.
class ApplyPurchase {
public:
    void inject(platform::mvc::Injector& in) { in.fill(_server); }
    void execute(const std::shared_ptr<PendingPurchases>& pending);

private:
    std::shared_ptr<ServerAPI> _server;
};

}  // namespace game
