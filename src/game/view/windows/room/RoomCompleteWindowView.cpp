#include "game/view/windows/room/RoomCompleteWindowView.h"

#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/view/windows/WindowDisplayParams.h"

namespace game {

RoomCompleteWindowView::RoomCompleteWindowView(std::shared_ptr<PlayRoomCompleteParams> params)
    : BaseWindowView(SOURCE, std::make_shared<StandartWindowDisplayParams>()), _params(std::move(params)) {}

platform::display::DisplayObjectContainer* RoomCompleteWindowView::panel(bool success) const {
    return clipChild<platform::display::DisplayObjectContainer>(success ? WIN_PANEL : LOSE_PANEL);
}

void RoomCompleteWindowView::showPanel(bool success) {
    if (auto* shown = panel(success)) shown->setVisible(true);
    if (auto* hidden = panel(!success)) hidden->setVisible(false);
}

UITextField* RoomCompleteWindowView::panelText(bool success, const std::string& name) const {
    auto* part = panel(success);
    return part ? dynamic_cast<UITextField*>(part->getChildByName(name)) : nullptr;
}

void RoomCompleteWindowView::dispose() {
    _params.reset();
    BaseWindowView::dispose();
}

UIButton* RoomCompleteWindowView::okButton() const {
    return clipChild<UIButton>("btn_ok");
}

UIButton* RoomCompleteWindowView::continueButton() const {
    return clipChild<UIButton>("btn_continue");
}

}  // namespace game
