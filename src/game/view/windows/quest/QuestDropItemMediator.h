#pragma once

#include <memory>

#include "game/view/utils/UIControlMediator.h"

namespace game {

class ItemWithInfoViget;
class QuestDropItemView;

// Fills one reward slot of the quest window: the item's picture (the unknown item's
// without one), which shows the item's information when tapped, or the slot's own
// picture without an item; and the count.
class QuestDropItemMediator : public UIControlMediator {
public:
    static constexpr const char* UNKNOWN_IMAGE = "app:/common/items/unknow_item.png";

    void inject(platform::mvc::Injector& in);
    void destroy() override;

protected:
    void completed() override;

private:
    std::shared_ptr<QuestDropItemView> _view;
    std::shared_ptr<platform::mvc::Injector> _injector;
    std::shared_ptr<ItemWithInfoViget> _info;
};

}  // namespace game
