#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/view/utils/UIControlMediator.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class DisplayObjectContainer;
}

namespace game {

class AnimatedWindowView;
class CollectionItemView;
class CollectionQuests;
class CollectionView;
class ItemsController;
class NtfAnimateCollectionCollect;
class NtfCollectionCompleted;
class NtfTryCompleteCollection;
class UIGreenButton;

// Fills a collection card once its clip is in: the name, the pay (soft money and the first
// two reward items), a slot per item, activator and the collection's own item, and the
// collect button, disabled while the unlock quest is open or an item is missing. After any
// hand-in every card's button is disabled; the handed-in collection's card fills itself
// again over its first slots and starts the fly-in with them.
class CollectionMediator : public UIControlMediator {
public:
    static constexpr const char* BUTTON_ANIMATION = "app:/common/x1/collections_button.zip";
    static constexpr const char* BUTTON_ANIMATION_NAME = "collect_animation";
    static constexpr uint32_t NONE_COLOR = 0xA8121C;
    static constexpr uint32_t OWNED_COLOR = 0x188E1C;
    static constexpr int ITEM_PANELS = 5;
    static constexpr int ACTIVATOR_PANELS = 4;
    static constexpr int REWARDS_SHOWN = 2;

    void inject(platform::mvc::Injector& in);
    void destroy() override;

protected:
    void completed() override;

private:
    void fill();
    void fillRewardPanel();
    // A new slot over the panel, counted as outstanding until its picture is in.
    void addSlot(platform::display::DisplayObjectContainer& panel, const std::string& type,
                 const std::string& itemId, int32_t requestedCount = 0);
    void showCount(platform::display::DisplayObjectContainer& panel, const std::string& itemId);
    void setUpButton();
    void showButtonAnimation();
    void slotDone();
    void onHandIn(const std::string& collectionId);
    platform::display::DisplayObjectContainer* panel(const std::string& name) const;

    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<CollectionView> _view;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<CollectionQuests> _quests;
    std::shared_ptr<NtfTryCompleteCollection> _tryComplete;
    std::shared_ptr<NtfAnimateCollectionCollect> _animate;
    std::shared_ptr<NtfCollectionCompleted> _completed;
    std::shared_ptr<UIGreenButton> _button;
    std::vector<std::shared_ptr<CollectionItemView>> _slots;
    std::vector<platform::mvc::ScopedConnection> _slotListening;
    int _outstanding = 0;
    platform::mvc::ScopedConnection _pressed;
    platform::mvc::ScopedConnection _handIns;
};

}  // namespace game
