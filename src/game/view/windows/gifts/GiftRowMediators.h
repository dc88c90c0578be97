#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/view/utils/UIControlMediator.h"
#include "platform/mvc/Signal.h"

namespace game {

class FriendsController;
class GiftItemActivatorView;
class GiftItemCollectionSlotView;
class GiftItemCollectionView;
class GiftItemFriendWishesSlotView;
class GiftItemFriendWishesView;
class GiftItemMyGiftView;
class GiftsController;
class ItemsController;
class NtfInventoryItemAssetAdded;
class NtfInventoryItemAssetRemoved;
class UIButton;
class UserLevel;
class WindowsList;

// The face of "btn_open" follows the inventory: the send label while one is owned or a
// free send is left, else the item's currency and price. A press sends (the
// send-to-friends window) or, when nothing could be sent, offers to find or buy it.
class GiftItemActivatorMediator : public UIControlMediator {
public:
    void inject(platform::mvc::Injector& in);
    void destroy() override;
    void declareBindings(BindingDeclarations& table) const override;

protected:
    void completed() override;

private:
    void updateFace();
    void btn_open_onClick(UIButton*);

    std::shared_ptr<GiftItemActivatorView> _view;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<GiftsController> _gifts;
    std::shared_ptr<WindowsList> _windows;
    std::shared_ptr<NtfInventoryItemAssetAdded> _added;
    std::shared_ptr<NtfInventoryItemAssetRemoved> _removed;
    platform::mvc::ScopedConnection _addedConnection;
    platform::mvc::ScopedConnection _removedConnection;
};

// A waiting gift: taking it shows the thank button for a gift (once) and only the like
// for a thank received.
class GiftItemMyGiftMediator : public UIControlMediator {
public:
    void inject(platform::mvc::Injector& in);
    void declareBindings(BindingDeclarations& table) const override;

protected:
    void completed() override;

private:
    void show(const char* name, bool visible) const;
    void btn_accept_onClick(UIButton*);
    void btn_thank_onClick(UIButton*);

    std::shared_ptr<GiftItemMyGiftView> _view;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<FriendsController> _friends;
    std::shared_ptr<GiftsController> _gifts;
};

// A friend and the first five wishes of its server data.
class GiftItemFriendWishesMediator : public UIControlMediator {
public:
    void inject(platform::mvc::Injector& in);
    void destroy() override;

protected:
    void completed() override;

private:
    std::shared_ptr<GiftItemFriendWishesView> _view;
    std::shared_ptr<FriendsController> _friends;
    std::vector<std::shared_ptr<GiftItemFriendWishesSlotView>> _slots;
};

// A wished item: the unlock text below its level, else the count; its button (shown when
// one is owned and unlocked) sends the item to that friend.
class GiftItemFriendWishesSlotMediator : public UIControlMediator {
public:
    void inject(platform::mvc::Injector& in);
    void declareBindings(BindingDeclarations& table) const override;

protected:
    void completed() override;

private:
    void slot_btn_onClick(UIButton*);

    std::shared_ptr<GiftItemFriendWishesSlotView> _view;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<UserLevel> _level;
    std::shared_ptr<GiftsController> _gifts;
};

// A collection's name and up to five of its items; a shorter collection leaves the other
// slots empty.
class GiftItemCollectionMediator : public UIControlMediator {
public:
    void inject(platform::mvc::Injector& in);
    void destroy() override;

protected:
    void completed() override;

private:
    std::shared_ptr<GiftItemCollectionView> _view;
    std::vector<std::shared_ptr<GiftItemCollectionSlotView>> _slots;
};

// One item of a collection; its send button is disabled while none is owned.
class GiftItemCollectionSlotMediator : public UIControlMediator {
public:
    void inject(platform::mvc::Injector& in);
    void declareBindings(BindingDeclarations& table) const override;

protected:
    void completed() override;

private:
    void btn_send_onClick(UIButton*);

    std::shared_ptr<GiftItemCollectionSlotView> _view;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<WindowsList> _windows;
};

}  // namespace game
