/*
 * Carries the work common to the store's slots: filling the clip, sending a purchase and using a
 * unit. A derived mediator calls injectBase() from its inject() and fillSlot() once its clip is
 * there. Purchases pass through requestPurchase(), which sets _awaiting until the buy flow
 * answers, and both requestPurchase() and use() return at once while it is set. A use goes from
 * beforeUse() through the optional buff question to useNow(), and ends in the derived used().
 */
#include "game/view/windows/store/StoreItemMediator.h"

#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/UIBtnTrap.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/buffs/Buffs.h"
#include "game/model/inventory/InventoryItemIml.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/store/WaitingBuyRequest.h"
#include "game/model/text/LocalizationController.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfBuyButtonClicked.h"
#include "game/notify/NtfBuyTransactionTestClass.h"
#include "game/notify/NtfInventoryItemAssetAdded.h"
#include "game/notify/NtfShowItemInfo.h"
#include "game/notify/NtfTutorialStepRequest.h"
#include "game/utils/FillIfMapped.h"
#include "game/view/utils/ItemWithInfoViget.h"
#include "game/view/windows/store/StoreItemViews.h"
#include "game/view/windows/store/StoreWindowView.h"
#include "platform/runtime/EventLoop.h"

namespace game {

// Takes the view under its base type; itemName(), fillSlot() and the requests read it from _base.
// The buffs and the waiting request are filled only if mapped, so both may be null and are tested
// before use.
void StoreItemMediator::injectBase(platform::mvc::Injector& in, std::shared_ptr<StoreItemView> view) {
    UIControlMediator::inject(in);
    _injector = &in;
    _base = std::move(view);
    in.fill(_items, _audio, _buy, _transaction, _showInfo, _added, _windows, _loop);
    fillIfMapped(in, _buffs);
    fillIfMapped(in, _waiting);
}

std::string StoreItemMediator::itemName() const {
    const auto& item = _base->item();
    // An empty name stands for a missing item or a missing id, and useNow() refuses it.
    return item ? item->id().value_or("") : std::string();
}

UIBtnTrap* StoreItemMediator::useButton() const {
    const std::shared_ptr<UIClip>& clip = controlClip();
    return clip ? dynamic_cast<UIBtnTrap*>(clip->getChildByName("use_btn_item")) : nullptr;
}

void StoreItemMediator::fillSlot(const std::shared_ptr<UIClip>& clip, bool infoOnClip, bool fromDrop) {
    const auto& item = _base->item();
    auto* image = dynamic_cast<UIImage*>(clip->getChildByName("item"));
    if (image && !item->imgSource().empty()) image->setImageSrc(item->imgSource());
    if (auto* name = dynamic_cast<UITextField*>(clip->getChildByName("name_text")))
        LocalizationController::addLocalizationReady(
            std::static_pointer_cast<UITextField>(name->sharedSelf()),
            NAME_PREFIX + itemName() + NAME_SUFFIX);
    // With infoOnClip false and no "item" picture in the clip there is no target, and the slot
    // gets no info tap.
    const std::shared_ptr<platform::display::DisplayObject> target =
        infoOnClip ? std::static_pointer_cast<platform::display::DisplayObject>(clip)
                   : (image ? image->sharedSelf() : nullptr);
    if (target) {
        _info = std::make_shared<ItemWithInfoViget>(item, target);
        _info->itemFromDrop = fromDrop;
        // The drop flag and the injected members are set before register_(), so they are in place
        // when it runs.
        _injector->injectInto(_info);
        _info->register_();
    }
    // The slots of the first rows are made before the window has slid in: they ask for a
    // tutorial step once it has.
    if (const auto window = _base->window(); window && !window->ready())
        _windowReady = window->windowReadySignal().add(_life.guard([this](BaseWindowView*) {
            // Dropping the connection on the first signal makes this a single request. A window
            // that is already ready gets no subscription and no request from here.
            _windowReady.reset();
            _ntfTutorialStepRequest->dispatch();
        }));
}

void StoreItemMediator::requestPurchase() {
    if (_awaiting) return;
    auto entry = std::make_shared<InventoryItemIml>(_base->item());
    _injector->injectInto(entry);
    // The flag and the listener are set before the dispatch, because the answer may come while it
    // is still running; set afterwards, the slot would wait for an answer already given.
    _awaiting = true;
    // Any answer of the buy flow ends the wait, also one another window gives.
    _answer = _transaction->add(_life.guard([this](const platform::core::Value&) {
        _awaiting = false;
        _answer.reset();
    }));
    // Hold the mediator: the answer may rebuild the grid this slot stands in.
    const auto self = shared_from_this();
    _buy->dispatch({entry}, true, nullptr, platform::core::Value::null());
    // Refused, or answered before the dispatch returned: nothing waits.
    if (_awaiting && !(_waiting && _waiting->waiting(*_windows))) {
        _awaiting = false;
        _answer.reset();
    }
}

void StoreItemMediator::requestRefresh() {
    _buy->dispatch({}, false, nullptr, platform::core::Value::null());
}

void StoreItemMediator::use() {
    if (_awaiting) return;
    beforeUse();
    const auto& item = _base->item();
    // Only the item's first buff is checked against the limit; an item without buffs is used
    // straight away.
    const std::string buff = item && !item->buffs().empty() ? item->buffs().front() : std::string();
    if (_buffs && !buff.empty() && _buffs->exceedLimit(buff)) {
        // The class is full: the unit is used only once the player lets the weaker buff go.
        const std::weak_ptr<UIControlMediator> weak = weak_from_this();
        // The question may outlast the slot, so the callback holds it weakly, and the lock keeps
        // the mediator alive through useNow().
        _buffs->openConfirmWindow(buff, _life.guard([this, weak] {
            if (const auto alive = weak.lock()) useNow();
        }));
        return;
    }
    useNow();
}

void StoreItemMediator::useNow() {
    const std::string name = itemName();
    // The count is checked here and not in use(), since units may have gone while the confirmation
    // was open.
    if (name.empty() || _items->getItemCount(name) <= 0) return;
    // Hold the mediator: the use may end in a rebuild of the grid.
    const auto self = shared_from_this();
    _items->useItem(name, 1);
    used();
}

void StoreItemMediator::destroy() {
    // Ended first, so that callbacks guarded by _life are cut off before the members they work
    // with are released.
    _life.end();
    _answer.reset();
    _windowReady.reset();
    if (_info) _info->remove();
    _info.reset();
    UIControlMediator::destroy();
}

}  // namespace game
