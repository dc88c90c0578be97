/*
 * Hands out the named parts of the locked-room pack, shown with the standard window parameters.
 * Each getter searches the clip again on every call and keeps no pointer, so callers ask anew when
 * they need a part.
 */
#include "game/view/windows/room/LockedHogWindowView.h"

#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/view/windows/WindowDisplayParams.h"

namespace game {

LockedHogWindowView::LockedHogWindowView(std::shared_ptr<PlayRoomProfile> roomProfile)
    : BaseWindowView(SOURCE, std::make_shared<StandartWindowDisplayParams>()),
      _roomProfile(std::move(roomProfile)) {}

UITextField* LockedHogWindowView::roomNameText() const {
    return clipChild<UITextField>("room_name_txt");
}

UIButton* LockedHogWindowView::closeButton() const {
    return clipChild<UIButton>("btn_close");
}

UIImage* LockedHogWindowView::roomImage() const {
    // The image lies inside "room_panel", not at the top of the clip; without the panel, or with a
    // child of another type, the result is null.
    const auto* panel = clipChild<platform::display::DisplayObjectContainer>("room_panel");
    return panel ? dynamic_cast<UIImage*>(panel->getChildByName("room_image")) : nullptr;
}

UITextField* LockedHogWindowView::lockedText() const {
    const auto* panel = clipChild<platform::display::DisplayObjectContainer>("room_panel");
    return panel ? dynamic_cast<UITextField*>(panel->getChildByName("locked_text")) : nullptr;
}

}  // namespace game
