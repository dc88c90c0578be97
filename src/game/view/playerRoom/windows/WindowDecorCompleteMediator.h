#pragma once

#include <memory>
#include <string>

#include "game/view/playerRoom/windows/TutorStepWindowMediator.h"
#include "platform/core/Liveness.h"
#include "platform/mvc/Signal.h"

namespace game {

class UIBtnTrap;
class UIButton;
class WindowDecorCompleteView;
class WindowDecorMaxView;

// The finished upgrade: the level just reached (name, comfort, picture). Sharing posts
// nothing: both buttons close the window. At the apartment tutorial's step 8 the window
// marks the control asked for and closes at the next tap anywhere.
class WindowDecorCompleteMediator : public TutorStepWindowMediator {
public:
    static constexpr int TUTOR_STEP = 8;
    static constexpr const char* SHARE_TEXT = "window_decor_complete/button/text";

    WindowDecorCompleteMediator();
    ~WindowDecorCompleteMediator() override;

    void inject(platform::mvc::Injector& in);
    void declareBindings(BindingDeclarations& table) const override;
    void destroy() override;

protected:
    void completed() override;

private:
    void fill();
    void btn_share_onClick(UIBtnTrap*);
    void btn_close_onClick(UIButton*);

    std::shared_ptr<WindowDecorCompleteView> _view;
    platform::mvc::ScopedConnection _ready;
    platform::core::Liveness _life;
};

// A piece at its last level: that level's picture.
class WindowDecorMaxMediator : public BaseWindowMediator {
public:
    void inject(platform::mvc::Injector& in);
    void declareBindings(BindingDeclarations& table) const override;

protected:
    void completed() override;

private:
    void btn_close_onClick(UIButton*);

    std::shared_ptr<WindowDecorMaxView> _view;
};

}  // namespace game
