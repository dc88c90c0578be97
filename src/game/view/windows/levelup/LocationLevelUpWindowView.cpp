/*
 * Each getter finds its part by name in the window's clip at the moment it is called, so nothing
 * is cached and a result may be null. Parts inside a panel are reached in two steps, first the
 * panel and then its child through panelChild(). The window is hidden when the clip is set and
 * comes back only with animationLoaded(), so that call has to follow setControlClip().
 */
#include "game/view/windows/levelup/LocationLevelUpWindowView.h"

#include <string>

#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIPanel.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/view/windows/WindowDisplayParams.h"

namespace game {

using platform::display::DisplayObjectContainer;

LocationLevelUpWindowView::LocationLevelUpWindowView(std::shared_ptr<PlayRoomProfile> roomProfile)
    : BaseWindowView(SOURCE, std::make_shared<LocationLevelUpWindowsDisplayParams>(), false, ""),
      _roomProfile(std::move(roomProfile)) {}

void LocationLevelUpWindowView::setControlClip(std::shared_ptr<UIClip> clip) {
    BaseWindowView::setControlClip(std::move(clip));
    // Set after the base class has taken the clip; without a later animationLoaded() the window
    // stays invisible.
    setVisible(false);
}

void LocationLevelUpWindowView::animationLoaded() {
    // A clip without an "animation" part skips the scaling, but the window is still shown.
    if (DisplayObjectContainer* holder = animation()) {
        holder->setScale(ANIMATION_SCALE);
        holder->setTouchable(false);
    }
    setVisible(true);
}

// Null for a missing panel, a missing child or a child of another type, since dynamic_cast passes
// null through. The template's body is here, so it can be used only from this file.
template <class T>
T* LocationLevelUpWindowView::panelChild(DisplayObjectContainer* panel, const std::string& name) const {
    return panel ? dynamic_cast<T*>(panel->getChildByName(name)) : nullptr;
}

UITextField* LocationLevelUpWindowView::newLvlTxt() const {
    return clipChild<UITextField>("new_lvl_txt");
}

DisplayObjectContainer* LocationLevelUpWindowView::animation() const {
    return clipChild<DisplayObjectContainer>("animation");
}

UIButton* LocationLevelUpWindowView::btnOk() const {
    return clipChild<UIButton>("btn_ok");
}

UIPanel* LocationLevelUpWindowView::dropPanel() const {
    return clipChild<UIPanel>("drop_panel");
}

UITextField* LocationLevelUpWindowView::dropTitle() const {
    return panelChild<UITextField>(dropPanel(), "title_txt");
}

UIScrollArea* LocationLevelUpWindowView::dropList() const {
    return panelChild<UIScrollArea>(dropPanel(), "drop_list");
}

UIPanel* LocationLevelUpWindowView::modesPanel() const {
    return clipChild<UIPanel>("aviatable_modes");
}

UITextField* LocationLevelUpWindowView::modesTitle() const {
    return panelChild<UITextField>(modesPanel(), "modes_title");
}

// Slot names count from 1: index 1 asks for "slot1", and index 0 would ask for "slot0".
DisplayObjectContainer* LocationLevelUpWindowView::modeSlot(int index) const {
    return panelChild<DisplayObjectContainer>(modesPanel(), "slot" + std::to_string(index));
}

UIPanel* LocationLevelUpWindowView::starsPanel() const {
    return clipChild<UIPanel>("stars_panel");
}

DisplayObjectContainer* LocationLevelUpWindowView::starSlot(int index) const {
    return panelChild<DisplayObjectContainer>(starsPanel(), "slot" + std::to_string(index));
}

}  // namespace game
