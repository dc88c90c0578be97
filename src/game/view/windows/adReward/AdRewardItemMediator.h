#pragma once

#include <memory>

#include "game/view/utils/UIControlMediator.h"

namespace game {

class AdRewardItemView;

// Shows the item's picture (the unknown item's without one) in "item_img" and its count
// in "count_txt".
class AdRewardItemMediator : public UIControlMediator {
public:
    void inject(platform::mvc::Injector& in);

protected:
    void completed() override;

private:
    std::shared_ptr<AdRewardItemView> _view;
};

}  // namespace game
