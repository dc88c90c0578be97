#pragma once

#include <memory>
#include <string>

#include "game/view/utils/UIControlMediator.h"
#include "platform/core/Liveness.h"
#include "platform/mvc/Signal.h"
#include "platform/runtime/EventLoop.h"

namespace platform::display {
class Tween;
class TouchEvent;
}  // namespace platform::display

namespace game {

class AnimatedWindowView;
class AudioPlayer;
class CurrentScreen;
class IWindow;
class NtfManualConditionTargetCLicked;
class NtfWindowRemoved;
class PlayerProfileAsset;
class PlayerRoomButtonView;
class TutorialController;
class UIButton;
class UserLevel;
class WindowsList;

// Runs the corner button: the room button opens the apartment once the game data's
// unlock rule allows it and shows only on the map; the map button pulses in the
// apartment and leads back to the map. On the map an exclamation mark shows while the
// apartment's decor reports that something waits there. When a window closes and leaves
// the map free, the apartment's tutorial gets its chance 300 ms later. Answers tutorial
// pointer requests for both buttons.
class PlayerRoomButtonMediator : public UIControlMediator {
public:
    static constexpr const char* EXIT_SOUND = "app:/common/sounds/sounds/PlayerRoomExit.mp3";
    static constexpr const char* TUTOR = "player_room_tutor";
    static constexpr const char* OPEN_BY_LEVEL = "level";
    static constexpr const char* OPEN_BY_QUEST = "quest";
    static constexpr double TUTOR_DELAY_MS = 300;
    static constexpr float PULSE_FORCE = 1.3f;
    static constexpr double PULSE_HALF_S = 0.7;
    static constexpr double PULSE_REST_S = 1.2;
    static constexpr const char* DECOR_MARK = "decor_exclamation";
    static constexpr float DECOR_MARK_SHIFT = 0.15f;
    static constexpr float DECOR_MARK_RISE = 20;

    PlayerRoomButtonMediator();
    ~PlayerRoomButtonMediator() override;

    void inject(platform::mvc::Injector& in);
    void initialize() override;
    void destroy() override;
    void declareBindings(BindingDeclarations& table) const override;

    // None while not shown.
    AnimatedWindowView* decorMark() const { return _decorMark.get(); }
    // Whether the unlock rule of the game data keeps the apartment closed now.
    bool roomLocked() const;

protected:
    void completed() override;

private:
    struct Recorded {
        float x = 0, y = 0, width = 0, height = 0, scale = 1;
    };

    void checkAvailability(const std::shared_ptr<IWindow>& window, bool last);
    void applyUnlockRule();
    bool roomButtonShown() const;
    void tryTutorial();
    // Shows or removes the decor mark, on the map only.
    void showDecorMark(bool on);
    void removeDecorMark();
    void startPulse();
    void stopPulse();
    void goToRoom();
    void goToMap();
    void onPointerRequest(const platform::core::Value& ids);
    void onGlobalPoint(const platform::display::Point& point);
    std::shared_ptr<TutorialController> tutorials() const;

    void btn_smh_onClick(UIButton*);
    void btn_map_onClick(UIButton*);

    std::shared_ptr<PlayerRoomButtonView> _view;
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<WindowsList> _windowsList;
    std::shared_ptr<UserLevel> _userLevel;
    std::shared_ptr<PlayerProfileAsset> _playerProfile;
    std::shared_ptr<AudioPlayer> _audio;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::shared_ptr<platform::mvc::Injector> _injector;
    std::shared_ptr<NtfWindowRemoved> _ntfWindowRemoved;
    std::shared_ptr<NtfManualConditionTargetCLicked> _ntfManualConditionTargetCLicked;
    Recorded _mapButton;
    std::shared_ptr<platform::display::Tween> _pulse;
    platform::runtime::EventLoop::Handle _tutorAttempt = 0;
    platform::mvc::ScopedConnection _pointerRequest;
    platform::mvc::ScopedConnection _globalPoint;
    platform::mvc::ScopedConnection _windowRemoved;
    platform::mvc::ScopedConnection _decorIndicator;
    std::shared_ptr<AnimatedWindowView> _decorMark;
    platform::core::Liveness _life;
};

}  // namespace game
