#pragma once

#include <memory>
#include <string>

#include "game/asset/uiElements/UIControlView.h"

namespace game {

class CollectionAsset;
class FriendGlobalAsset;
class Gift;
class InventoryItemAsset;

// The rows and slots of the gifts window, each a library item of its pack with a clip of
// its own, loaded in the background, and the record it is built for.

// A sendable activator: "image", "name_txt" and the button "btn_open".
class GiftItemActivatorView : public UIControlView {
public:
    static constexpr const char* LIBRARY_ITEM = "open_slot";
    explicit GiftItemActivatorView(std::shared_ptr<InventoryItemAsset> item);
    const std::shared_ptr<InventoryItemAsset>& item() const { return _item; }

private:
    std::shared_ptr<InventoryItemAsset> _item;
};

// A waiting gift: its sender in "name_txt" and "ava_panel", the gift in "gift_name_txt"
// and "gift_image", the buttons "btn_accept" and "btn_thank".
class GiftItemMyGiftView : public UIControlView {
public:
    static constexpr const char* LIBRARY_ITEM = "my_gifts_item";
    explicit GiftItemMyGiftView(std::shared_ptr<Gift> gift);
    const std::shared_ptr<Gift>& gift() const { return _gift; }
    const std::string& itemId() const { return _itemId; }

private:
    std::shared_ptr<Gift> _gift;
    std::string _itemId;
};

// A friend with the first five items of its wish list in "slot_0" … "slot_4".
class GiftItemFriendWishesView : public UIControlView {
public:
    static constexpr const char* LIBRARY_ITEM = "friend_item";
    static constexpr int SLOTS = 5;
    explicit GiftItemFriendWishesView(std::shared_ptr<FriendGlobalAsset> friendAsset);
    const std::shared_ptr<FriendGlobalAsset>& friendAsset() const { return _friend; }

private:
    std::shared_ptr<FriendGlobalAsset> _friend;
};

// One wished item of a friend: "slot_btn", "slot_image", the unlock text "txt" and the
// count "count_txt".
class GiftItemFriendWishesSlotView : public UIControlView {
public:
    static constexpr const char* LIBRARY_ITEM = "slot";
    GiftItemFriendWishesSlotView(std::string itemId, std::string friendId);
    const std::string& itemId() const { return _itemId; }
    const std::string& friendId() const { return _friendId; }

private:
    std::string _itemId;
    std::string _friendId;
};

// A collection: its name in "name_txt" and its first five items in "slot_1" … "slot_5".
class GiftItemCollectionView : public UIControlView {
public:
    static constexpr const char* LIBRARY_ITEM = "send_panel";
    static constexpr int SLOTS = 5;
    explicit GiftItemCollectionView(std::shared_ptr<CollectionAsset> collection);
    const std::shared_ptr<CollectionAsset>& collection() const { return _collection; }

private:
    std::shared_ptr<CollectionAsset> _collection;
};

// One item of a collection: "image" and the button "btn_send".
class GiftItemCollectionSlotView : public UIControlView {
public:
    static constexpr const char* LIBRARY_ITEM = "send_slot";
    explicit GiftItemCollectionSlotView(std::string itemId);
    const std::string& itemId() const { return _itemId; }

private:
    std::string _itemId;
};

}  // namespace game
