#pragma once

#include <memory>

#include "game/view/windows/BaseWindowMediator.h"

namespace game {

class BankWindowView;
class UIButton;

// Shows the bank window once its pack is in; its close button closes it.
class BankWindowMediator : public BaseWindowMediator {
public:
    void inject(platform::mvc::Injector& in);
    void declareBindings(BindingDeclarations& table) const override;

protected:
    void completed() override;

private:
    void btn_close_onClick(UIButton*);

    std::shared_ptr<BankWindowView> _view;
};

}  // namespace game
