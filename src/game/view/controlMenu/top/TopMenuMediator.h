#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/view/utils/UIControlMediator.h"
#include "platform/core/Liveness.h"
#include "platform/display/EventDispatcher.h"
#include "platform/mvc/Signal.h"

namespace platform::controls {
class WebImage;
}
namespace platform::runtime {
class WebClient;
}

namespace game {

class AudioPlayer;
class FriendsController;
class SocialController;
class TopMenuView;
class UIButton;
class UserExpirience;
class UserHardCurrencyValue;
class UserHealth;
class UserLevel;
class UserLevelingAsset;
class UserSoftCurrencyValue;
class WindowsList;

// Fills the top panel from the player's models: the level, experience, energy and both
// currencies count to their values, the energy countdown shows while energy is below its
// maximum, the avatars follow the social profile and the helping friend, a touch on the
// experience bar shows the experience totals. The plus buttons open the bank, the
// settings button the settings.
class TopMenuMediator : public UIControlMediator {
public:
    static constexpr const char* CLICK_SOUND = "app:/common/sounds/sounds/Click.mp3";
    static constexpr const char* EXPERIENCE_TEXT = "control_map_ui/exp/text";

    // The experience earned before `level`: the table's rows below it, then
    // `expAfterLastLevel` for each further level below it.
    static int64_t experienceBefore(const UserLevelingAsset& leveling, int32_t level);

    TopMenuMediator();
    ~TopMenuMediator() override;

    void inject(platform::mvc::Injector& in);
    void destroy() override;
    void declareBindings(BindingDeclarations& table) const override;

protected:
    void completed() override;

private:
    void bindModels();
    void updateCountdown();
    void drawAvatars();
    void onLevelBarTouch(platform::display::Event& event);
    void showExperienceHint(float stageX, float stageY);
    void openBank(const std::string& currency);

    void button_plus_coins_onClick(UIButton*);
    void button_plus_green_onClick(UIButton*);
    void energy_bt_add_onClick(UIButton*);
    void btn_settings_onClick(UIButton*);

    std::shared_ptr<TopMenuView> _view;
    std::shared_ptr<UserLevel> _userLevel;
    std::shared_ptr<UserExpirience> _userExpirience;
    std::shared_ptr<UserHealth> _userHealth;
    std::shared_ptr<UserSoftCurrencyValue> _softCurrency;
    std::shared_ptr<UserHardCurrencyValue> _hardCurrency;
    std::shared_ptr<FriendsController> _friends;
    std::shared_ptr<SocialController> _social;
    std::shared_ptr<WindowsList> _windowsList;
    std::shared_ptr<AudioPlayer> _audio;
    std::shared_ptr<platform::runtime::WebClient> _web;
    std::shared_ptr<platform::controls::WebImage> _friendImage;
    platform::mvc::ScopedConnection _experienceChanged;
    platform::mvc::ScopedConnection _healthChanged;
    platform::mvc::ScopedConnection _friendChanged;
    platform::display::ScopedEventListener _levelBarTouch;
    platform::display::ScopedEventListener _friendImageLoaded;
    bool _profileCallbackSet = false;
    platform::core::Liveness _life;
};

}  // namespace game
