#pragma once

#include <memory>

#include "game/view/utils/UIControlMediator.h"

namespace game {

class BottomMenuView;

// Stretches the bottom strip's background over the whole bar once its clip is in (the
// docking has scaled the panel by then). Keeps the first view it is given.
class BottomMenuMediator : public UIControlMediator {
public:
    void inject(platform::mvc::Injector& in);

protected:
    void completed() override;

private:
    std::shared_ptr<BottomMenuView> _view;
};

}  // namespace game
