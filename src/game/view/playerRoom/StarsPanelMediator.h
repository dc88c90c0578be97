#pragma once

#include <memory>

#include "game/view/utils/UIControlMediator.h"
#include "platform/core/Liveness.h"
#include "platform/display/EventDispatcher.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class TouchEvent;
}

namespace game {

class DecorController;
class NtfDecorUpgradeComplete;
class NtfUserProfileHealthChanged;
class NtfWindowRemoved;
class StarsPanelView;
class TutorialController;
class WindowsList;

// Places the comfort stars flush right under the top bar (20 lower on screens wider than
// 1.6), draws them from the decor's comfort and again after every completed upgrade and
// every closed window, and opens the comfort window when tapped. It serves the apartment
// tutorial's stars step, which comes once the coffee has changed the energy.
class StarsPanelMediator : public UIControlMediator {
public:
    static constexpr const char* TUTOR = "player_room_tutor";
    static constexpr int TUTOR_STEP = 10;
    static constexpr double WIDE_RATIO = 1.6;
    static constexpr float WIDE_DROP = 20;
    static constexpr float WIDE_MARKER = 0.8f;

    // The panel's y under a top bar of that bounds height.
    static float panelY(float barHeight, float scaleY, double ratio);

    StarsPanelMediator();
    ~StarsPanelMediator() override;

    void inject(platform::mvc::Injector& in);
    void destroy() override;

protected:
    void completed() override;

private:
    void place();
    void drawStars();
    void openComfortWindow();
    void onTouch(platform::display::TouchEvent& event);
    void checkTutorial();
    void onPointerRequest(const platform::core::Value& ids);
    void onGlobalPoint(const platform::display::Point& point);
    std::shared_ptr<TutorialController> tutorials() const;
    std::string tutorTargetId() const;
    float scaleY() const;
    // The rectangle of "panel_bounds"; empty before the clip.
    platform::display::Rect panelBounds() const;

    std::shared_ptr<StarsPanelView> _view;
    std::shared_ptr<DecorController> _decor;
    std::shared_ptr<WindowsList> _windows;
    std::shared_ptr<NtfDecorUpgradeComplete> _ntfComplete;
    std::shared_ptr<NtfWindowRemoved> _ntfWindowRemoved;
    std::shared_ptr<NtfUserProfileHealthChanged> _ntfHealth;
    std::shared_ptr<platform::mvc::Injector> _injector;

    platform::display::ScopedEventListener _touch;
    platform::mvc::ScopedConnection _completed;
    platform::mvc::ScopedConnection _windowRemoved;
    platform::mvc::ScopedConnection _health;
    platform::mvc::ScopedConnection _topChanged;
    platform::mvc::ScopedConnection _pointerRequest;
    platform::mvc::ScopedConnection _globalPoint;
    platform::core::Liveness _life;
};

}  // namespace game
