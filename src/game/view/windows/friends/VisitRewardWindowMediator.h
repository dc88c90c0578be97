#pragma once

#include <cstdint>
#include <memory>

#include "game/view/windows/BaseWindowMediator.h"

namespace game {

class RoomBuffsController;
class UIButton;
class UserExpirience;
class UserLevel;
class UserSoftCurrencyValue;
class VisitRewardWindowView;

// Pays the visit as soon as the window is filled, whichever button then closes it: 1 % of
// the experience the next level asks for and 100 soft money, in the case
// "friends_room_visited" with the visit recorded, so that the friend earns no second reward.
class VisitRewardWindowMediator : public BaseWindowMediator {
public:
    static constexpr int32_t SOFT_REWARD = 100;

    // 1 % of the next level's experience, halves rounded up.
    static int32_t experienceReward(int32_t nextLevelExperience);

    void inject(platform::mvc::Injector& in);
    void declareBindings(BindingDeclarations& table) const override;

protected:
    void completed() override;

private:
    void btn_close_onClick(UIButton*);
    void btn_find_onClick(UIButton*);

    std::shared_ptr<VisitRewardWindowView> _view;
    std::shared_ptr<RoomBuffsController> _roomBuffs;
    std::shared_ptr<UserExpirience> _experience;
    std::shared_ptr<UserLevel> _level;
    std::shared_ptr<UserSoftCurrencyValue> _soft;
};

}  // namespace game
