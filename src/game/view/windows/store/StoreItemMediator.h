#pragma once

#include <memory>
#include <string>

#include "game/view/utils/UIControlMediator.h"
#include "platform/core/Liveness.h"
#include "platform/mvc/Signal.h"

namespace platform::runtime {
class EventLoop;
}

namespace game {

class AudioPlayer;
class Buffs;
class InventoryItemAsset;
class ItemWithInfoViget;
class ItemsController;
class NtfBuyButtonClicked;
class NtfBuyTransactionTestClass;
class NtfInventoryItemAssetAdded;
class NtfShowItemInfo;
class StoreItemView;
class UIBtnTrap;
class UIClip;
class WaitingBuyRequest;
class WindowsList;

// What the shop's and the inventory's slots share: the picture and the localised name,
// the item-info tap, a tutorial step once the store window is ready, and using the item
// (asking first when its buff class is full). A slot sends one request at a time: while
// its purchase waits for the buy flow's answer, its buttons do nothing.
class StoreItemMediator : public UIControlMediator {
public:
    static constexpr const char* NAME_PREFIX = "items/";
    static constexpr const char* NAME_SUFFIX = "/name";

    void destroy() override;

    // Uses one unit, through the buff confirmation when the buff's class is full.
    void use();
    // Whether a purchase of this slot still waits for its answer.
    bool awaitingAnswer() const { return _awaiting; }

protected:
    void injectBase(platform::mvc::Injector& in, std::shared_ptr<StoreItemView> view);
    // Picture, name and the wait for the window; `infoOnClip` puts the info tap on the
    // whole clip (else on the picture), `fromDrop` is the tap's drop flag.
    void fillSlot(const std::shared_ptr<UIClip>& clip, bool infoOnClip, bool fromDrop);
    // Sends a buy request of one unit with the accept window.
    void requestPurchase();
    // An empty request without the accept window: the store rebuilds its grid.
    void requestRefresh();
    std::string itemName() const;
    UIBtnTrap* useButton() const;
    // After a use went through.
    virtual void used() = 0;
    virtual void beforeUse() {}

    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<StoreItemView> _base;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<Buffs> _buffs;
    std::shared_ptr<AudioPlayer> _audio;
    std::shared_ptr<NtfBuyButtonClicked> _buy;
    std::shared_ptr<NtfBuyTransactionTestClass> _transaction;
    std::shared_ptr<NtfShowItemInfo> _showInfo;
    std::shared_ptr<NtfInventoryItemAssetAdded> _added;
    std::shared_ptr<WaitingBuyRequest> _waiting;
    std::shared_ptr<WindowsList> _windows;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    platform::core::Liveness _life;

private:
    void useNow();

    std::shared_ptr<ItemWithInfoViget> _info;
    bool _awaiting = false;
    platform::mvc::ScopedConnection _answer;
    platform::mvc::ScopedConnection _windowReady;
};

}  // namespace game
