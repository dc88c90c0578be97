#pragma once

#include <memory>
#include <string>

#include "game/view/windows/BaseWindowMediator.h"
#include "platform/core/Liveness.h"
#include "platform/mvc/Signal.h"

namespace platform::runtime {
class EventLoop;
}

namespace game {

class DecorController;
class UIButton;
class UserLevel;
class UserSoftCurrencyValue;
class WindowDecorView;

// Fills the decor window from the state read as it opens (the reached and the next
// level, their names, comfort and pictures, the next upgrade's time and price) and builds
// the row of the piece's levels once the window has slid in; until then the window takes
// no touch. The upgrade button reads the state again when tapped: it starts the upgrade
// when no piece is being upgraded and the soft balance covers the price, opens the bank
// on "soft" when it does not, and while a piece is being upgraded closes the window and
// shows that piece's upgrade 525 ms later (nothing, when that upgrade has ended by then).
// At the apartment tutorial's steps 2 and 5 the window points at the control asked for.
class WindowDecorMediator : public BaseWindowMediator {
public:
    static constexpr const char* TUTOR = "player_room_tutor";
    static constexpr double HAND_OVER_MS = 525;
    static constexpr const char* BUY_SOUND = "app:/common/sounds/sounds/BuyItem.mp3";
    static constexpr const char* CHANGE_WINDOW_TEXT = "window_decor_upgrade/btn_change_window/text";

    WindowDecorMediator();
    ~WindowDecorMediator() override;

    void inject(platform::mvc::Injector& in);
    void declareBindings(BindingDeclarations& table) const override;
    void destroy() override;

    bool checkTutorItem(const std::string& name) override;

    // The upgrade button's action, as on a tap of the enabled button.
    void upgrade();

protected:
    void completed() override;

private:
    void fill();
    void slidIn();
    void onGlobalPoint(const platform::display::Point& point);
    void btn_upgrade_onClick(UIButton*);
    void btn_close_onClick(UIButton*);

    std::shared_ptr<WindowDecorView> _view;
    std::shared_ptr<DecorController> _decors;
    std::shared_ptr<UserLevel> _userLevel;
    std::shared_ptr<UserSoftCurrencyValue> _soft;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::string _target;
    platform::mvc::ScopedConnection _ready;
    platform::mvc::ScopedConnection _globalPoint;
    platform::core::Liveness _life;
};

}  // namespace game
