#include "game/view/windows/room/EnterHogWindowView.h"

#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/view/windows/WindowDisplayParams.h"

namespace game {

EnterHogWindowView::EnterHogWindowView(std::shared_ptr<PlayRoomProfile> profile)
    : BaseWindowView(SOURCE, std::make_shared<InterviewWindowDisplayParams>(std::vector<const LocationType*>{
                                 &LocationType::PLAY_ROOM, &LocationType::MAP})),
      _playRoomProfile(std::move(profile)) {}

UITextField* EnterHogWindowView::roomNameText() const {
    return clipChild<UITextField>("room_name_txt");
}

UITextField* EnterHogWindowView::energyTitle() const {
    return clipChild<UITextField>("energy_title_txt");
}

UITextField* EnterHogWindowView::energyCost() const {
    return clipChild<UITextField>("energy_cost");
}

UITextField* EnterHogWindowView::energyBonus() const {
    return clipChild<UITextField>("energy_bonus");
}

UITextField* EnterHogWindowView::keysTitle() const {
    return clipChild<UITextField>("keys_title_txt");
}

UITextField* EnterHogWindowView::keysCount() const {
    return clipChild<UITextField>("keys_count");
}

UIButton* EnterHogWindowView::startButton() const {
    return clipChild<UIButton>("btn_start");
}

UIButton* EnterHogWindowView::closeButton() const {
    return clipChild<UIButton>("btn_close");
}

}  // namespace game
