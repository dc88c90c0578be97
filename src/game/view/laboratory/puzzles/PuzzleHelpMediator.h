#pragma once

#include <memory>

#include "game/view/utils/UIControlMediator.h"

namespace game {

class PuzzleHelpView;
class UIButton;
class WindowsList;

// Shows the help page once its pack is in; its close button takes it off the windows list.
// Its page buttons turn nothing: the page is one.
class PuzzleHelpMediator : public UIControlMediator {
public:
    void inject(platform::mvc::Injector& in);
    void declareBindings(BindingDeclarations& table) const override;

    void btn_close_onClick(UIButton*);
    void skroll_l_onClick(UIButton*) {}
    void skroll_r_onClick(UIButton*) {}

protected:
    void completed() override;

private:
    std::shared_ptr<PuzzleHelpView> _view;
    std::shared_ptr<WindowsList> _windows;
};

}  // namespace game
