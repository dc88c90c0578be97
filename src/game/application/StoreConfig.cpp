/*
 * Registers the purchase flow and the windows around it: notifications are tied to commands, views
 * to their mediators, and two window factories are supplied as values. Nothing is opened or bought
 * here. The two factories are defaults that give way to a mapping made earlier, so the order of
 * the configurations decides which one is used.
 */
#include "game/application/StoreConfig.h"

#include "game/command/offers/ShowNextActiveOffer.h"
#include "game/command/store/BuyItem.h"
#include "game/model/specialOffer/SpecialOfferWindowFactory.h"
#include "game/model/store/WaitingBuyRequest.h"
#include "game/model/windows/MarathonWindowFactory.h"
#include "game/notify/NtfShowNextActiveOffer.h"
#include "game/view/windows/adReward/AdRewardItemMediator.h"
#include "game/view/windows/adReward/AdRewardItemView.h"
#include "game/view/windows/adReward/AdRewardWindowMediator.h"
#include "game/view/windows/adReward/AdRewardWindowView.h"
#include "game/view/windows/chest/ChestItemMediator.h"
#include "game/view/windows/chest/ChestItemView.h"
#include "game/view/windows/chest/WindowChestMediator.h"
#include "game/view/windows/chest/WindowChestView.h"
#include "game/view/windows/marathon/MarathonWindowMediator.h"
#include "game/view/windows/marathon/MarathonWindowView.h"
#include "game/view/windows/specialOffer/SpecialOfferItemMediator.h"
#include "game/view/windows/specialOffer/SpecialOfferItemView.h"
#include "game/view/windows/specialOffer/SpecialOfferWindowMediator.h"
#include "game/view/windows/specialOffer/SpecialOfferWindowView.h"
#include "game/view/windows/store/StoreInventoryItemMediator.h"
#include "game/view/windows/store/StoreItemViews.h"
#include "game/view/windows/store/StoreShopItemMediator.h"
#include "game/view/windows/store/StoreWindowMediator.h"
#include "game/view/windows/store/StoreWindowView.h"

namespace game {

void StoreConfig::configure() {
    // The list holds only NtfBuyButtonClicked; NtfShowNextActiveOffer gets a command further down
    // but no singleton mapping here.
    Notifications::mapSingletons(*_injector);
    // The request that waits for its accept dialog, one for every buy request.
    _injector->map<WaitingBuyRequest>().asSingleton();
    // BuyItem is the single command tied to the buy click here; a request it must hold back
    // belongs in the WaitingBuyRequest singleton mapped above, since whoever injects that type
    // gets the same object.
    _commandMap->map<NtfBuyButtonClicked, BuyItem>();
    // The daily login chain and the ad reward.
    _mediatorMap->map<MarathonWindowView>().toMediator<MarathonWindowMediator>();
    // The window and its items are separate views with a mediator each, so a new kind of item view
    // needs its own line here.
    _mediatorMap->map<AdRewardWindowView>().toMediator<AdRewardWindowMediator>();
    _mediatorMap->map<AdRewardItemView>().toMediator<AdRewardItemMediator>();
    // The store window, its two kinds of slot, and the chest window.
    _mediatorMap->map<StoreWindowView>().toMediator<StoreWindowMediator>();
    // Shop slots and inventory slots are different view types, which lets each have its own
    // mediator within the same window.
    _mediatorMap->map<StoreShopItemView>().toMediator<StoreShopItemMediator>();
    _mediatorMap->map<StoreInventoryItemView>().toMediator<StoreInventoryItemMediator>();
    // The chest window follows the same pattern, one mediator for the window and one for an item.
    _mediatorMap->map<WindowChestView>().toMediator<WindowChestMediator>();
    _mediatorMap->map<ChestItemView>().toMediator<ChestItemMediator>();
    // A factory mapped before this configuration runs, for example a substitute, stays in place;
    // only when there is none does the window view's own factory fill the gap. Mapping without the
    // check would override that choice.
    if (!_injector->hasMapping<MarathonWindowFactory>())
        _injector->map<MarathonWindowFactory>().toValue(MarathonWindowView::factory());
    // The special offers' window, which the offer manager opens through its factory.
    _commandMap->map<NtfShowNextActiveOffer, ShowNextActiveOffer>();
    // As with the store, the window and each item in it are mediated separately.
    _mediatorMap->map<SpecialOfferWindowView>().toMediator<SpecialOfferWindowMediator>();
    _mediatorMap->map<SpecialOfferItemView>().toMediator<SpecialOfferItemMediator>();
    // The same rule as for the marathon factory: an earlier mapping wins, and the view's factory
    // is the default.
    if (!_injector->hasMapping<SpecialOfferWindowFactory>())
        _injector->map<SpecialOfferWindowFactory>().toValue(SpecialOfferWindowView::factory());
}

}  // namespace game
