#pragma once

#include <memory>
#include <vector>

#include "platform/mvc/Injector.h"

namespace game {

class CollectionAsset;
class CollectionItemView;
class ItemsController;
class NtfAnimateCollectComplete;
class NtfGenerateDropItem;
class WindowsList;

// The show after a hand-in, about five seconds: the item pictures fly in arcs, one after
// another, into the column of the collection's own item; that picture shrinks, then drops
// into its slot from above over the offer-panel animation; the pickups fly; then the
// completed window goes to the windows list and the end is announced. It changes nothing
// in the inventory. Slots whose card has gone meanwhile are skipped; the window is
// handed over all the same.
class AnimateCollectionCollect {
public:
    static constexpr double ANIMATE_TIME = 1.2;
    static constexpr double STEP_SHORTER = 0.25;
    static constexpr double STEP_DELAY = 0.35;
    static constexpr float ARC_HEIGHT = 100;
    static constexpr double SHRINK_DELAY = 0.55;
    static constexpr float DROP_HEIGHT = 350;
    static constexpr double DROP_TIME = 0.8;
    static constexpr double FINISH_DELAY = 0.5;
    static constexpr double WINDOW_DELAY = 2.5;
    static constexpr double PICKUP_LIFE = 1500;
    static constexpr const char* DROP_ANIMATION = "app:/common/x1/special_offer_panel.zip";
    static constexpr const char* ANIMATION_PANEL = "_anim";

    void inject(platform::mvc::Injector& in);
    void execute(const std::shared_ptr<CollectionAsset>& collection,
                 const std::shared_ptr<CollectionItemView>& reward,
                 const std::vector<std::shared_ptr<CollectionItemView>>& items);

private:
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<WindowsList> _windows;
    std::shared_ptr<NtfGenerateDropItem> _drops;
    std::shared_ptr<NtfAnimateCollectComplete> _complete;
};

}  // namespace game
