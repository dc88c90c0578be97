#pragma once

#include <memory>

#include "game/view/windows/BaseWindowMediator.h"
#include "platform/core/Liveness.h"
#include "platform/mvc/Signal.h"
#include "platform/runtime/EventLoop.h"

namespace game {

class DecorController;
class UIButton;
class WindowDecorListView;

// Once the list window has slid in, a preview of every piece of the apartment (unlocked
// or not) in configuration order; 100 ms later, at the apartment tutorial's step 4, the
// row is scrolled to centre the curtains (when they are listed) and the step runs.
class WindowDecorListMediator : public BaseWindowMediator {
public:
    static constexpr const char* TUTOR = "player_room_tutor";
    static constexpr int TUTOR_STEP = 4;
    static constexpr const char* TUTOR_PIECE = "curtains";
    static constexpr double TUTOR_DELAY_MS = 100;
    static constexpr double SCROLL_SECONDS = 0.5;

    // The scroll that centres the slot at `index` in a list `width` wide.
    static float centredScroll(int index, float width);

    WindowDecorListMediator();
    ~WindowDecorListMediator() override;

    void inject(platform::mvc::Injector& in);
    void declareBindings(BindingDeclarations& table) const override;
    void destroy() override;

protected:
    void completed() override;

private:
    void slidIn();
    void tutorialStep();
    void btn_close_onClick(UIButton*);

    std::shared_ptr<WindowDecorListView> _view;
    std::shared_ptr<DecorController> _decors;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    platform::runtime::EventLoop::Handle _tutorDelay = 0;
    platform::mvc::ScopedConnection _ready;
    platform::core::Liveness _life;
};

}  // namespace game
