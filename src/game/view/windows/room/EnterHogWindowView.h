#pragma once

#include <memory>

#include "game/view/windows/BaseWindowView.h"

namespace game {

class PlayRoomProfile;
class UIButton;
class UITextField;

// The window every room is entered through: the room's name, the energy its entry costs
// after discounts, the key items it asks for, and the start and close buttons. It opens
// over the city map and over a room being played, never as a pop-up.
class EnterHogWindowView : public BaseWindowView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_enter_hog.zip";

    explicit EnterHogWindowView(std::shared_ptr<PlayRoomProfile> profile);

    const std::shared_ptr<PlayRoomProfile>& playRoomProfile() const { return _playRoomProfile; }

    UITextField* roomNameText() const;
    UITextField* energyTitle() const;
    UITextField* energyCost() const;
    UITextField* energyBonus() const;
    UITextField* keysTitle() const;
    UITextField* keysCount() const;
    UIButton* startButton() const;
    UIButton* closeButton() const;

private:
    std::shared_ptr<PlayRoomProfile> _playRoomProfile;
};

}  // namespace game
