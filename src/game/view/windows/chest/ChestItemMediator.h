#pragma once

#include <memory>

#include "game/view/utils/UIControlMediator.h"

namespace game {

class ChestItemView;
class ItemWithInfoViget;

// A slot of the chest window: the item's picture (the unknown-item picture when it has
// none); a tap on the slot shows that item's info.
class ChestItemMediator : public UIControlMediator {
public:
    static constexpr const char* UNKNOWN_IMAGE = "app:/common/items/unknow_item.png";

    void inject(platform::mvc::Injector& in);
    void destroy() override;

protected:
    void completed() override;

private:
    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<ChestItemView> _view;
    std::shared_ptr<ItemWithInfoViget> _info;
};

}  // namespace game
