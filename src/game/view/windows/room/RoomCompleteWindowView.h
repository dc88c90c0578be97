#pragma once

#include <memory>
#include <string>

#include "game/view/windows/BaseWindowView.h"

namespace game {

class PlayRoomCompleteParams;
class UIButton;
class UITextField;

// The window every played room ends in, for the result of the play: a panel for a won
// play (title, found of all, the rewards and the OK button) and one for a lost play
// (title, found of all and the continue button). It is no pop-up: it waits while another
// window is open, and stays hidden until its mediator shows it.
class RoomCompleteWindowView : public BaseWindowView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_room_complete.zip";
    static constexpr const char* WIN_PANEL = "win_panel";
    static constexpr const char* LOSE_PANEL = "los_panel";

    explicit RoomCompleteWindowView(std::shared_ptr<PlayRoomCompleteParams> params);

    const std::shared_ptr<PlayRoomCompleteParams>& roomCompleteParams() const { return _params; }

    // Shows the panel of the outcome and hides the other.
    void showPanel(bool success);
    // The shown panel's part; none before the clip or without it.
    platform::display::DisplayObjectContainer* panel(bool success) const;
    UITextField* panelText(bool success, const std::string& name) const;
    // The OK button of a won play and the continue button of a lost one.
    UIButton* okButton() const;
    UIButton* continueButton() const;

    void dispose() override;

private:
    std::shared_ptr<PlayRoomCompleteParams> _params;
};

}  // namespace game
