#pragma once

#include <memory>

#include "game/view/windows/BaseWindowMediator.h"

namespace game {

class ItemsController;
class LevelUpWindowView;
class UIButton;
class UserLevel;

// Fills the player's level-up window: the level current when it opens, its animation, the
// share button's animation; once the animation is in, it places the window, sends one
// pickup per currency that the level just left paid (its hard amount in "coins_count"),
// slides the window in and plays the level-up tone. Both buttons close it.
class LevelUpWindowMediator : public BaseWindowMediator {
public:
    static constexpr const char* SOUND = "app:/common/sounds/sounds/LevelUp.mp3";
    static constexpr const char* BUTTON_ANIMATION = "app:/common/x1/window_level_up_button.zip";
    static constexpr double PICKUP_LIFE_MS = 500;

    void inject(platform::mvc::Injector& in);
    void destroy() override;
    void declareBindings(BindingDeclarations& table) const override;

protected:
    void completed() override;

private:
    void animationLoaded();
    void placeWindow();
    void payRewards();
    void sendPickup(const char* item);
    void bt_close_onClick(UIButton*);
    void bt_share_onClick(UIButton*);

    std::shared_ptr<LevelUpWindowView> _view;
    std::shared_ptr<UserLevel> _userLevel;
    std::shared_ptr<platform::mvc::Injector> _injector;
    bool _shown = false;
};

}  // namespace game
