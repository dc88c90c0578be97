/*
 * Builds the rows and slots of the gifts window: each constructor hands the base view the window's
 * pack and its own class's LIBRARY_ITEM, and takes the same constant as its display name. Beyond
 * that they only keep the record or ids that the mediators later read through the getters.
 */
#include "game/view/windows/gifts/GiftRowViews.h"

#include "game/model/gifts/Gift.h"
#include "game/utils/Links.h"

namespace game {

GiftItemActivatorView::GiftItemActivatorView(std::shared_ptr<InventoryItemAsset> item)
    : UIControlView(Links::WINDOW_GIFTS, LIBRARY_ITEM, true, false), _item(std::move(item)) {
    setName(LIBRARY_ITEM);
}

// The id is read from _gift because the parameter has already been moved from; this relies on
// _gift being declared before _itemId. A null gift gives an empty id.
GiftItemMyGiftView::GiftItemMyGiftView(std::shared_ptr<Gift> gift)
    : UIControlView(Links::WINDOW_GIFTS, LIBRARY_ITEM, true, false),
      _gift(std::move(gift)),
      _itemId(_gift ? _gift->itemId() : "") {
    setName(LIBRARY_ITEM);
}

GiftItemFriendWishesView::GiftItemFriendWishesView(std::shared_ptr<FriendGlobalAsset> friendAsset)
    : UIControlView(Links::WINDOW_GIFTS, LIBRARY_ITEM, true, false), _friend(std::move(friendAsset)) {
    setName(LIBRARY_ITEM);
}

GiftItemFriendWishesSlotView::GiftItemFriendWishesSlotView(std::string itemId, std::string friendId)
    : UIControlView(Links::WINDOW_GIFTS, LIBRARY_ITEM, true, false),
      _itemId(std::move(itemId)),
      _friendId(std::move(friendId)) {
    setName(LIBRARY_ITEM);
}

GiftItemCollectionView::GiftItemCollectionView(std::shared_ptr<CollectionAsset> collection)
    : UIControlView(Links::WINDOW_GIFTS, LIBRARY_ITEM, true, false), _collection(std::move(collection)) {
    setName(LIBRARY_ITEM);
}

GiftItemCollectionSlotView::GiftItemCollectionSlotView(std::string itemId)
    : UIControlView(Links::WINDOW_GIFTS, LIBRARY_ITEM, true, false), _itemId(std::move(itemId)) {
    setName(LIBRARY_ITEM);
}

}  // namespace game
