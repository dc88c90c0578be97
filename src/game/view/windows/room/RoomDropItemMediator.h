#pragma once

#include <memory>

#include "game/view/utils/UIControlMediator.h"

namespace game {

class ItemWithInfoViget;
class ItemsController;
class RoomDropItemView;

// Fills one drop of the enter window: the item's picture with its information on a tap
// when the item may show or the player owns one; else the unknown item's picture, and a
// tap does nothing.
class RoomDropItemMediator : public UIControlMediator {
public:
    static constexpr const char* UNKNOWN_IMAGE = "app:/common/items/unknow_item.png";

    void inject(platform::mvc::Injector& in);
    void destroy() override;

protected:
    void completed() override;

private:
    std::shared_ptr<RoomDropItemView> _view;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<ItemWithInfoViget> _info;
    platform::mvc::Injector* _injector = nullptr;
};

}  // namespace game
