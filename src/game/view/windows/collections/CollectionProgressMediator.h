#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/view/utils/UIControlMediator.h"
#include "platform/display/ColorMatrixFilter.h"

namespace game {

class CollectionAsset;
class CollectionProgressView;
class Collections;
class ItemsController;
class UIImage;

// Fills the progress pop-up once its clip is there: the collection's name in "title", and
// in "inventory" one slot "slot_<i>" per item: owned items in colour, missing ones grey,
// the unknown-item placeholder for a missing item of a story collection never handed in.
// The found item's slot stays hidden behind a mask of its own size until the entrance has
// run; then it drops in from above.
class CollectionProgressMediator : public UIControlMediator {
public:
    static constexpr const char* UNKNOWN_ITEM = "app:/common/items/unknow_item.png";
    static constexpr double DROP_SECONDS = 0.4;
    static constexpr float DROP_HEIGHTS = 1.5f;
    static constexpr platform::display::ColorMatrixFilter::Matrix4x5 GREY{
        0.23f, 0.33f, 0.23f, 0, 0, 0.23f, 0.33f, 0.23f, 0, 0, 0.33f, 0.33f, 0.33f, 0, 0, 0, 0, 0, 0.8f, 0};

    // How one slot looks: its picture, greyed or not, and whether it is the found item's,
    // which drops in.
    struct SlotLook {
        std::string source;
        bool grey = false;
        bool dropsIn = false;
        bool operator==(const SlotLook&) const = default;
    };
    // The looks of the collection's slots, in item order, with `foundId` just found and the
    // collection handed in before or not.
    static std::vector<SlotLook> slotLooks(const CollectionAsset& collection, const std::string& foundId,
                                           ItemsController& items, bool collected);

    void inject(platform::mvc::Injector& in);

protected:
    void completed() override;

private:
    void fillSlots();
    void dropNewItem();

    std::shared_ptr<CollectionProgressView> _view;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<Collections> _collections;
    // The found item's slot.
    std::shared_ptr<UIImage> _newItemSlot;
};

}  // namespace game
