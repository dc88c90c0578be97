#pragma once

#include "game/view/windows/BaseWindowMediator.h"

namespace game {

class UIButton;

// Shows the store window; its close button clicks and closes it.
class StoreWindowMediator : public BaseWindowMediator {
public:
    void declareBindings(BindingDeclarations& table) const override;

protected:
    void completed() override;

private:
    void btn_close_onClick(UIButton*);
};

}  // namespace game
