#pragma once

#include <memory>

#include "game/view/utils/UIControlMediator.h"

namespace game {

class ItemWithInfoViget;
class LocationUnlockRewardView;

// Fills one reward slot: the item's picture (the unknown item's without one), which shows
// the item's information when tapped, and the count.
class LocationUnlockRewardMediator : public UIControlMediator {
public:
    static constexpr const char* UNKNOWN_IMAGE = "app:/common/items/unknow_item.png";

    void inject(platform::mvc::Injector& in);
    void destroy() override;

protected:
    void completed() override;

private:
    std::shared_ptr<LocationUnlockRewardView> _view;
    std::shared_ptr<platform::mvc::Injector> _injector;
    std::shared_ptr<ItemWithInfoViget> _info;
};

}  // namespace game
