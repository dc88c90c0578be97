/*
 * Gives typed access to the named pieces of the enter window's clip. Top-level pieces are asked
 * for straight from the clip, while pieces inside a panel go through one shared two-step lookup,
 * panel first and then child. No result is stored in this code, so every call searches again and
 * hands back a raw pointer that the caller must not delete. The names are plain strings that have
 * to match the clip: a wrong one still compiles and shows up only when the lookup runs.
 */
#include "game/view/windows/room/EnterHogWindowView.h"

#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UIPanel.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/view/windows/WindowDisplayParams.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

EnterHogWindowView::EnterHogWindowView(std::shared_ptr<PlayRoomProfile> profile)
    : BaseWindowView(SOURCE, std::make_shared<InterviewWindowDisplayParams>(std::vector<const LocationType*>{
                                 &LocationType::PLAY_ROOM, &LocationType::MAP})),
      _playRoomProfile(std::move(profile)) {}

// Yields null when the panel is missing, when it has no such child, or when the child is not a T,
// so callers need to test the result.
template <class T>
T* EnterHogWindowView::part(const std::string& panel, const std::string& name) const {
    const auto* holder = clipChild<DisplayObjectContainer>(panel);
    // The cast also covers a missing child, since dynamic_cast of a null pointer gives null.
    return holder ? dynamic_cast<T*>(holder->getChildByName(name)) : nullptr;
}

UITextField* EnterHogWindowView::roomNameText() const {
    return clipChild<UITextField>("room_name_txt");
}

// This text sits directly in the clip, not inside powerup_panel, where the power-up list is found.
UITextField* EnterHogWindowView::powerupPanelText() const {
    return clipChild<UITextField>("powerup_panel_txt");
}

UIButton* EnterHogWindowView::startButton() const {
    return clipChild<UIButton>("btn_start");
}

UIButton* EnterHogWindowView::closeButton() const {
    return clipChild<UIButton>("btn_close");
}

UIPanel* EnterHogWindowView::modePanel() const {
    return clipChild<UIPanel>("mode_panel");
}

UIImage* EnterHogWindowView::roomImage() const {
    return part<UIImage>("mode_panel", "room_image");
}

DisplayObjectContainer* EnterHogWindowView::roomMode() const {
    return part<DisplayObjectContainer>("mode_panel", "room_mode");
}

// Stars lie one level deeper than the other mode panel pieces, and the index goes into the name
// unchecked: 3 looks up "slot3" within stars_panel.
DisplayObject* EnterHogWindowView::star(int index) const {
    const auto* stars = part<DisplayObjectContainer>("mode_panel", "stars_panel");
    return stars ? stars->getChildByName("slot" + std::to_string(index)) : nullptr;
}

UITextField* EnterHogWindowView::anomalyTitle() const {
    return part<UITextField>("anomaly_panel", "title_txt");
}

UIImage* EnterHogWindowView::anomalyImage() const {
    return part<UIImage>("anomaly_panel", "anomaly_image");
}

// Asking for the base DisplayObject accepts a child of whatever display type, so here null can
// only mean that something is absent.
DisplayObject* EnterHogWindowView::anomalyActive() const {
    return part<DisplayObject>("anomaly_panel", "anomaly_active");
}

UIButton* EnterHogWindowView::anomalyButton() const {
    return part<UIButton>("anomaly_panel", "btn_anomaly");
}

UIButton* EnterHogWindowView::exileButton() const {
    return part<UIButton>("anomaly_panel", "btn_exile");
}

// Goes two levels down, reward_panel, then the given sub-panel, then the field; a gap at either
// container, or a field that is not a text field, ends in null.
UITextField* EnterHogWindowView::rewardText(const std::string& panel, const std::string& field) const {
    const auto* holder = part<DisplayObjectContainer>("reward_panel", panel);
    return holder ? dynamic_cast<UITextField*>(holder->getChildByName(field)) : nullptr;
}

DisplayObject* EnterHogWindowView::energyIcon() const {
    return part<DisplayObject>("price_panel", "energy_icon");
}

UITextField* EnterHogWindowView::energyCost() const {
    return part<UITextField>("price_panel", "energy_cost");
}

UITextField* EnterHogWindowView::energyBonus() const {
    return part<UITextField>("price_panel", "energy_bonus");
}

UITextField* EnterHogWindowView::keysCount() const {
    return part<UITextField>("price_panel", "keys_count");
}

UIImage* EnterHogWindowView::priceImage() const {
    return part<UIImage>("price_panel", "price_image");
}

DisplayObject* EnterHogWindowView::priceBounds() const {
    return part<DisplayObject>("price_panel", "panel_bounds");
}

UIScrollArea* EnterHogWindowView::dropList() const {
    return part<UIScrollArea>("drop_panel", "drop_list");
}

UITextField* EnterHogWindowView::dropBonusText() const {
    return part<UITextField>("drop_panel", "bonus_txt");
}

UIButton* EnterHogWindowView::prevButton() const {
    return part<UIButton>("drop_panel", "btn_prev");
}

UIButton* EnterHogWindowView::nextButton() const {
    return part<UIButton>("drop_panel", "btn_next");
}

UIScrollArea* EnterHogWindowView::powerupList() const {
    return part<UIScrollArea>("powerup_panel", "powerup_list");
}

}  // namespace game
