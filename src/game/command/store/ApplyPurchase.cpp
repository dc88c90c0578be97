/*
 * Sends one request per entry taken from the pending list and lets each answer settle its own
 * entry on that list by token.
 */
#include "game/command/store/ApplyPurchase.h"

#include "game/APIDataBase/ServerAPI.h"
#include "game/model/social/struct/payments/PendingPurchases.h"

namespace game {

void ApplyPurchase::execute(const std::shared_ptr<PendingPurchases>& pending) {
    if (!pending) return;
    for (const platform::core::Value& entry : pending->takeForReport()) {
        // The list belongs to the payments adapter, which a restart drops.
        const std::weak_ptr<PendingPurchases> list = pending;
        _server->applyPurchase(entry, [list, token = PendingPurchases::tokenOf(entry)](bool answered) {
            // The callback may run long after execute has returned; when the list is gone there is
            // nothing left to settle.
            const auto purchases = list.lock();
            if (!purchases) return;
            if (answered)
                purchases->answered(token);
            else
                purchases->reportFailed(token);
        });
    }
}

}  // namespace game
