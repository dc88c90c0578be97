#pragma once

#include <memory>
#include <string>

#include "game/view/windows/BaseWindowView.h"

namespace game {

class PlayRoomProfile;
class UIButton;
class UIImage;
class UIPanel;
class UIScrollArea;
class UITextField;

// The window every room is entered through: the room as it will be played (name, preview,
// mode, skill stars, anomaly), what it pays (money and experience with their bonuses, the
// items it may drop), what it costs (the entry's energy after discounts, the key items
// the level asks for) and the power-ups the player owns. It opens over the city map and
// over a room being played, never as a pop-up.
class EnterHogWindowView : public BaseWindowView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_enter_hog.zip";
    static constexpr int STARS = 5;

    explicit EnterHogWindowView(std::shared_ptr<PlayRoomProfile> profile);

    const std::shared_ptr<PlayRoomProfile>& playRoomProfile() const { return _playRoomProfile; }

    UITextField* roomNameText() const;
    UITextField* powerupPanelText() const;
    UIButton* startButton() const;
    UIButton* closeButton() const;

    // "mode_panel"
    UIPanel* modePanel() const;
    UIImage* roomImage() const;
    platform::display::DisplayObjectContainer* roomMode() const;
    // "slot1" to "slot5" of "stars_panel".
    platform::display::DisplayObject* star(int index) const;

    // "anomaly_panel"
    UITextField* anomalyTitle() const;
    UIImage* anomalyImage() const;
    platform::display::DisplayObject* anomalyActive() const;
    UIButton* anomalyButton() const;
    UIButton* exileButton() const;

    // "reward_panel": "money_panel" or "exp_panel", and "txt_grey" or "txt_green" in it.
    UITextField* rewardText(const std::string& panel, const std::string& field) const;

    // "price_panel"
    platform::display::DisplayObject* energyIcon() const;
    UITextField* energyCost() const;
    UITextField* energyBonus() const;
    UITextField* keysCount() const;
    UIImage* priceImage() const;
    platform::display::DisplayObject* priceBounds() const;

    // "drop_panel"
    UIScrollArea* dropList() const;
    UITextField* dropBonusText() const;
    UIButton* prevButton() const;
    UIButton* nextButton() const;

    // "powerup_panel"
    UIScrollArea* powerupList() const;

private:
    template <class T>
    T* part(const std::string& panel, const std::string& name) const;

    std::shared_ptr<PlayRoomProfile> _playRoomProfile;
};

}  // namespace game
