/*
 * Works out, pays and displays the reward for a visit. When the window completes, the experience
 * amount is computed from the player's level, both currencies are appended and the visit is
 * recorded under the view's friend id. The texts are filled in after that, and the window is shown
 * last. The button handlers touch none of this state.
 */
#include "game/view/windows/friends/VisitRewardWindowMediator.h"

#include <string>

#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEventType.h"
#include "game/model/profile/UserExpirience.h"
#include "game/model/profile/UserLevel.h"
#include "game/model/profile/UserSoftCurrencyValue.h"
#include "game/model/room/buffs/RoomBuffsController.h"
#include "game/view/windows/friends/VisitRewardWindowView.h"

namespace game {

int32_t VisitRewardWindowMediator::experienceReward(int32_t nextLevelExperience) {
    if (nextLevelExperience <= 0) return 0;
    // Adding 50 before the division rounds to the nearest whole: 1250 gives 13, 1249 gives 12 and
    // 49 gives 0. The 64-bit sum cannot overflow for values near the int32_t limit.
    return static_cast<int32_t>((static_cast<int64_t>(nextLevelExperience) + 50) / 100);
}

void VisitRewardWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view, _roomBuffs, _experience, _level, _soft);
}

void VisitRewardWindowMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_close_onClick", &VisitRewardWindowMediator::btn_close_onClick);
    table.binding("btn_find_onClick", &VisitRewardWindowMediator::btn_find_onClick);
}

void VisitRewardWindowMediator::completed() {
    BaseWindowMediator::completed();
    // Read before any experience is appended, so the text below shows the amount paid even if the
    // append changes the level.
    const int32_t experience = experienceReward(_level->experienceNextLevel());
    {
        const Statistics::Case visited{StatisticsEvent(StatisticsEventType::FRIENDS_ROOM_VISITED)};
        _experience->appendExperience(experience);
        _soft->appendSoftCurrencyValue(SOFT_REWARD);
        _roomBuffs->visitFriend(_view->friendId());
    }
    // The reward is already paid here; a missing clip or text field costs only the display.
    if (const auto& clip = controlClip()) {
        if (auto text = std::dynamic_pointer_cast<UITextField>(clip->getUIItem("expTxt")))
            text->setText("+" + std::to_string(experience));
        if (auto text = std::dynamic_pointer_cast<UITextField>(clip->getUIItem("softTxt")))
            text->setText("+" + std::to_string(SOFT_REWARD));
    }
    showWindow();
}

void VisitRewardWindowMediator::btn_close_onClick(UIButton*) {
    closeWindow(std::string(CLICK_SOUND));
}

void VisitRewardWindowMediator::btn_find_onClick(UIButton*) {
    closeWindow(std::string(CLICK_SOUND));
}

}  // namespace game
