#pragma once

#include <memory>
#include <string>

#include "game/view/utils/UIControlMediator.h"
#include "platform/core/Liveness.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class TouchEvent;
}

namespace game {

class DecorUpgradePreviewView;
class UserLevel;
class WindowsList;

// Fills a preview once its clip is in (picture, name, the unlock level of a locked level,
// the new and shown marks) and answers taps on its picture: a locked level, or the level
// the apartment shows, with a hint where the finger was; any other level leads on to its
// window once the window holding the row has slid out. A touch that moves five times or
// more drags the row and opens nothing. At the apartment tutorial's preview step the slot
// points at itself; the curtains' slot then takes a tap anywhere.
class DecorUpgradePreviewMediator : public UIControlMediator {
public:
    static constexpr int DRAG_MOVES = 5;
    static constexpr float HINT_OFFSET_X = 50;
    static constexpr double HINT_MS = 2000;
    static constexpr const char* LOCKED_HINT = "window_decor_upgrade/hinter/locked";
    static constexpr const char* CURRENT_HINT = "window_decor_upgrade/hinter/current";
    static constexpr const char* TUTOR_PREFIX = "player_room#";
    static constexpr const char* TUTOR_SUFFIX = "#preview";

    DecorUpgradePreviewMediator();
    ~DecorUpgradePreviewMediator() override;

    void inject(platform::mvc::Injector& in);
    void destroy() override;

    bool locked() const;
    // Level mode: the slot's level is the one the apartment shows.
    bool current() const;
    std::string tutorTargetId() const;
    // A tap at that stage point.
    void tapped(const platform::display::Point& at);

protected:
    void completed() override;

private:
    void fill();
    void onTouch(platform::display::TouchEvent& event);
    void hint(const char* key, const platform::display::Point& at);
    void openNext();
    void onPointerRequest(const platform::core::Value& ids);
    void onGlobalPoint();

    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<DecorUpgradePreviewView> _view;
    std::shared_ptr<UserLevel> _userLevel;
    std::shared_ptr<WindowsList> _windows;
    int _moves = 0;
    platform::display::ScopedEventListener _touch;
    platform::mvc::ScopedConnection _pointerRequest;
    platform::mvc::ScopedConnection _globalPoint;
    platform::core::Liveness _life;
};

}  // namespace game
