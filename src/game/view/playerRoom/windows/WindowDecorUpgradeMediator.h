#pragma once

#include <memory>
#include <string>

#include "game/view/windows/BaseWindowMediator.h"
#include "platform/core/Liveness.h"
#include "platform/mvc/Signal.h"

namespace game {

class NtfDecorUpgradeComplete;
class UIButton;
class UserHardCurrencyValue;
class WindowDecorUpgradeView;

// Follows the running upgrade of its piece once a second (the time left and the speed-up
// price), finishes it for hard currency when the balance covers the price read at the tap
// (else the bank opens on "hard" over it), and closes with the research sound when the
// upgrade completes while it lies under another window. Taken from the queue after its
// upgrade has ended, it closes at once. At the apartment tutorial's step 7 the price shows
// 0 and the tutorial's tap finishes the upgrade free.
class WindowDecorUpgradeMediator : public BaseWindowMediator {
public:
    static constexpr const char* TUTOR = "player_room_tutor";
    static constexpr int TUTOR_STEP = 7;
    static constexpr const char* COMPLETE_SOUND = "app:/common/sounds/sounds/ResearchComplete.mp3";
    static constexpr const char* SPEED_UP_TEXT = "window_decor_upgrade/progress_panel/speed_up";
    static constexpr const char* AD_SPEED_UP_TEXT = "window_decor_upgrade/progress_panel/ad_speed_up";
    // The video speed-up's gate in the local store: {"start_time": -1} until a video is used.
    static constexpr const char* AD_STORE_KEY = "decor_ad";

    WindowDecorUpgradeMediator();
    ~WindowDecorUpgradeMediator() override;

    void inject(platform::mvc::Injector& in);
    void declareBindings(BindingDeclarations& table) const override;
    void destroy() override;

    bool checkTutorItem(const std::string& name) override;

    // The time and price texts as they stand now.
    void refresh();
    bool tutorialPrice() const { return _tutorial; }

protected:
    void completed() override;

private:
    void fill();
    void slidIn();
    void onGlobalPoint(const platform::display::Point& point);
    void btn_speed_up_onClick(UIButton*);
    void btn_close_onClick(UIButton*);

    std::shared_ptr<WindowDecorUpgradeView> _view;
    std::shared_ptr<UserHardCurrencyValue> _hard;
    std::shared_ptr<NtfDecorUpgradeComplete> _ntfComplete;
    bool _tutorial = false;
    std::string _target;
    platform::mvc::ScopedConnection _ready;
    platform::mvc::ScopedConnection _tick;
    platform::mvc::ScopedConnection _complete;
    platform::mvc::ScopedConnection _globalPoint;
    platform::core::Liveness _life;
};

}  // namespace game
