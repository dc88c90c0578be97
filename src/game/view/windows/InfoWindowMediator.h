#pragma once

#include <memory>

#include "game/view/windows/BaseWindowMediator.h"

namespace game {

class InfoWindowView;
class UIButton;

// Shows the item information window once its pack is in; OK closes it.
class InfoWindowMediator : public BaseWindowMediator {
public:
    void inject(platform::mvc::Injector& in);
    void declareBindings(BindingDeclarations& table) const override;

protected:
    void completed() override;

private:
    void btn_ok_onClick(UIButton*);

    std::shared_ptr<InfoWindowView> _view;
};

}  // namespace game
