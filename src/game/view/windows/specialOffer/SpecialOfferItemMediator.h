#pragma once

#include <memory>

#include "game/view/utils/UIControlMediator.h"

namespace game {

class ItemWithInfoViget;
class SpecialOfferItemView;

// Fills a content slot: the item's picture in "item_image", which shows the item's
// information when tapped, "x" and the count in "count", and the slot scaled to the
// width of its "bounds".
class SpecialOfferItemMediator : public UIControlMediator {
public:
    void inject(platform::mvc::Injector& in);
    void destroy() override;

protected:
    void completed() override;

private:
    std::shared_ptr<SpecialOfferItemView> _view;
    std::shared_ptr<platform::mvc::Injector> _injector;
    std::shared_ptr<ItemWithInfoViget> _info;
};

}  // namespace game
