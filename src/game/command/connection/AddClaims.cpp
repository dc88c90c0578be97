/*
 * Grants a list of claims to the inventory and opens a window for each one granted. Off the map
 * the whole list is put into a map-load callback; on the map it is worked through at once, and
 * both paths end in grant. For each claim the order is check, add items, store the id, show the
 * window, and the check reads back what the earlier steps stored.
 */
#include "game/command/connection/AddClaims.h"

#include "game/GlobalConst.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEventType.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/windows/WindowsList.h"
#include "game/view/windows/InfoWindowView.h"
#include "platform/core/Log.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

using platform::core::Value;

void AddClaims::execute(const Value& claims) {
    if (_currentScreen->locationType() != LocationType::MAP) {
        // Held weakly: the current screen keeps the callback, which must not keep it.
        const std::weak_ptr<CurrentScreen> screen = _currentScreen;
        const std::weak_ptr<ItemsController> items = _items;
        // The claims are captured by value, as the caller's reference may be gone when the map
        // loads.
        _currentScreen->registerOnLoadCallback(
            [claims, screen, items] {
                const auto currentScreen = screen.lock();
                const auto itemsController = items.lock();
                // If either object is gone, nothing is granted and no id is stored, so the claims
                // can still be granted when listed again.
                if (currentScreen && itemsController) grant(claims, currentScreen, itemsController);
            },
            &LocationType::MAP);
        return;
    }
    grant(claims, _currentScreen, _items);
}

void AddClaims::grant(const Value& claims, const std::shared_ptr<CurrentScreen>& screen,
                      const std::shared_ptr<ItemsController>& items) {
    if (!claims.isList()) return;
    for (const Value& claim : claims.asList()) {
        const std::string id = claim.get("@pk").toText();
        // Checked inside the loop, after earlier claims have been stored: with the ids 7, 7 in one
        // list, the second 7 is found and skipped.
        if (alreadyCharged(id)) {
            platform::core::trace("AddClaims: claim " + id + " is charged already");
            continue;
        }
        const std::string item = claim.get("item_id").toText();
        const int amount = claim.get("amount").toInt32();
        Value args = Value::object();
        args.set("claim_id", id);
        {
            // The inner block ends the case before the id is stored and the window is built.
            const Statistics::Case charge(StatisticsEvent(StatisticsEventType::CLAIM_CHARGE, args));
            items->addItem(item, amount);
            Statistics::addAction(StatisticsAction("claim", id, "charged", true));
        }
        rememberCharged(id);
        auto window =
            std::make_shared<InfoWindowView>(items->getItemAsset(item), InfoWindowView::CLAIM_ADDED);
        window->setItemCount(amount);
        screen->windowsList()->addWindow(window);
    }
}

bool AddClaims::alreadyCharged(const std::string& claimId) {
    const auto store = platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
    const Value charged = store->get(STORE_CHARGED);
    if (charged.isList())
        for (const Value& id : charged.asList())
            if (id.toText() == claimId) return true;
    // Read only: taken as the change log keeps it, so that flushes need not check it.
    const Value pending = store->getTracked(Statistics::STORE_KEY).get(Statistics::ACTIONS);
    if (pending.isList())
        for (const Value& entry : pending.asList()) {
            // These keys must match the arguments that grant puts into its case, or a pending
            // claim would not be recognised.
            const Value context = entry.get("context");
            if (context.get("@type").toText() == StatisticsEventType::CLAIM_CHARGE &&
                context.get("claim_id").toText() == claimId)
                return true;
        }
    return false;
}

void AddClaims::rememberCharged(const std::string& claimId) {
    const auto store = platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
    Value charged = store->get(STORE_CHARGED);
    Value::List ids = charged.isList() ? charged.asList() : Value::List{};
    ids.push_back(claimId);
    // New ids go to the back, so the front holds the oldest: 65 ids lose the first one. The size
    // test is needed because with fewer than 64 the end iterator would step before the beginning.
    if (ids.size() > CHARGED_KEPT) ids.erase(ids.begin(), ids.end() - CHARGED_KEPT);
    store->set(STORE_CHARGED, Value::list(std::move(ids)));
    // Flushed for each claim, not once after the loop, so the stored ids keep pace with the
    // grants.
    store->flush();
}

}  // namespace game
