#pragma once

#include <memory>

#include "game/view/utils/UIControlMediator.h"

namespace game {

class AcceptWindowItemView;

// Fills an item slot of the accept dialog: the item's picture (the unknown-item picture
// when it has none), its count when above 1, and its name when the slot shows names and
// the item is no puzzle piece.
class AcceptWindowItemMediator : public UIControlMediator {
public:
    static constexpr const char* UNKNOWN_IMAGE = "app:/common/items/unknow_item.png";

    void inject(platform::mvc::Injector& in);

protected:
    void completed() override;

private:
    std::shared_ptr<AcceptWindowItemView> _view;
};

}  // namespace game
