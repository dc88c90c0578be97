#pragma once

#include <string>

#include "game/view/utils/UIControlRenderer.h"
#include "game/view/windows/BaseWindowView.h"

namespace game {

// The window that follows a hand-in: the collection's own item and what the hand-in paid.
// Not a pop-up, so it waits until the collections window has gone.
class CollectionCompletedWindowView : public BaseWindowView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_collection_complete.zip";

    explicit CollectionCompletedWindowView(std::string collectionID);

    const std::string& collectionID() const { return _collectionID; }

private:
    std::string _collectionID;
};

// One line of the completed window: an item's picture and count, from the clip
// "reward_item" of the window's pack (the soft currency is the item "soft").
class CollectionRewardView : public UIControlRenderer {
public:
    static constexpr const char* LIBRARY_ITEM = "reward_item";

    CollectionRewardView(std::string itemID, int32_t count)
        : UIControlRenderer(CollectionCompletedWindowView::SOURCE, LIBRARY_ITEM),
          _itemID(std::move(itemID)),
          _count(count) {}

    const std::string& itemID() const { return _itemID; }
    int32_t count() const { return _count; }

private:
    std::string _itemID;
    int32_t _count;
};

}  // namespace game
