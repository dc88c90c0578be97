#pragma once

#include <memory>
#include <string>

#include "platform/core/Value.h"
#include "platform/mvc/Injector.h"

namespace game {

class CurrentScreen;
class ItemsController;

// Grants the claims the server issued, on the map (when the player is elsewhere, once the
// map has next loaded): each claim's items go to the inventory inside a "claim_charge"
// case, which tells the server it was charged, and an information window shows them.
// A claim is granted once: one whose id has a pending "claim_charge" case or is among the
// ids charged lately (kept in the local store) is passed over, as the server may list it
// again until it has processed the case.
class AddClaims {
public:
    static constexpr const char* STORE_CHARGED = "chargedClaims";
    static constexpr size_t CHARGED_KEPT = 64;

    void inject(platform::mvc::Injector& in) { in.fill(_currentScreen, _items); }
    void execute(const platform::core::Value& claims);

    static bool alreadyCharged(const std::string& claimId);

private:
    static void grant(const platform::core::Value& claims, const std::shared_ptr<CurrentScreen>& screen,
                      const std::shared_ptr<ItemsController>& items);
    static void rememberCharged(const std::string& claimId);

    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<ItemsController> _items;
};

}  // namespace game
