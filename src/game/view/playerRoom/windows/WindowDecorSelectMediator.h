#pragma once

#include <memory>

#include "game/view/windows/BaseWindowMediator.h"
#include "platform/core/Liveness.h"
#include "platform/mvc/Signal.h"

namespace game {

class UIButton;
class WindowDecorSelectView;

// Fills the level choice: the level the apartment shows on the left, the offered one on
// the right, the confirming label on the button; once slid in, the row of the piece's
// levels. The button closes the window and shows the offered level; choosing costs
// nothing and leaves the comfort as it is.
class WindowDecorSelectMediator : public BaseWindowMediator {
public:
    static constexpr const char* BUTTON_TEXT = "window_decor_select/button/text";

    WindowDecorSelectMediator();
    ~WindowDecorSelectMediator() override;

    void inject(platform::mvc::Injector& in);
    void declareBindings(BindingDeclarations& table) const override;
    void destroy() override;

protected:
    void completed() override;

private:
    void fill();
    void slidIn();
    void btn_upgrade_onClick(UIButton*);
    void btn_close_onClick(UIButton*);

    std::shared_ptr<WindowDecorSelectView> _view;
    platform::mvc::ScopedConnection _ready;
    platform::core::Liveness _life;
};

}  // namespace game
