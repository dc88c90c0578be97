#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/view/windows/BaseWindowView.h"
#include "platform/mvc/Signal.h"

namespace platform::controls {
class LayoutGroup;
}

namespace game {

class PlayRoomCompleteParams;
class UIButton;
class UITextField;

// The window every played room ends in, for the result of the play: a panel for a won
// play (title, found of all with its check mark, the five skill stars, the rewards, the
// drops and the OK button) and one for a lost play (title, found of all, the stars, the
// four power-ups and the continue button), with the story's assistant beside them. It is
// no pop-up: it waits while another window is open, and stays hidden until its mediator
// shows it.
class RoomCompleteWindowView : public BaseWindowView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_room_complete.zip";
    static constexpr const char* WIN_PANEL = "win_panel";
    static constexpr const char* LOSE_PANEL = "los_panel";
    // The assistant's character records, hopeful for a won play, sad for a lost one.
    static constexpr const char* CHARACTER_SUCCESS = "assistant_hopeful";
    static constexpr const char* CHARACTER_FAIL = "assistant_sad";
    // The assistant's clip in the character pack.
    static constexpr const char* CHARACTER_CLIP = "character";
    static constexpr int STARS = 5;

    explicit RoomCompleteWindowView(std::shared_ptr<PlayRoomCompleteParams> params);

    const std::shared_ptr<PlayRoomCompleteParams>& roomCompleteParams() const { return _params; }
    // Fired when the wave animation has loaded.
    platform::mvc::Signal<>& completeSignal() { return _completeSignal; }

    float contentWidth() const { return displayBounds().width; }
    float contentHeight() const { return displayBounds().height; }

    // Shows the panel of the outcome and hides the other.
    void showPanel(bool success);
    // The outcome's panel; none before the clip or without it.
    platform::display::DisplayObjectContainer* panel(bool success) const;
    // A child of the outcome's panel by name, as T.
    template <class T>
    T* panelChild(bool success, const std::string& name) const {
        auto* part = panel(success);
        return part ? dynamic_cast<T*>(part->getChildByName(name)) : nullptr;
    }
    UITextField* panelText(bool success, const std::string& name) const;
    // A child of the success panel's part `part` ("drop_panel", "reward_panel", ...).
    template <class T>
    T* winPart(const std::string& part, const std::string& name) const {
        auto* holder = panelChild<platform::display::DisplayObjectContainer>(true, part);
        return holder ? dynamic_cast<T*>(holder->getChildByName(name)) : nullptr;
    }
    // The slot `index` (1 to 5) of the outcome's stars panel.
    platform::display::DisplayObjectContainer* starSlot(bool success, int index) const;
    // The OK button of a won play and the continue button of a lost one.
    UIButton* okButton() const;
    UIButton* continueButton() const;
    platform::display::DisplayObject* characterPanel() const;
    platform::display::DisplayObjectContainer* waveHolder() const;

    // The drop row, put into "drop_list" by the mediator; none on a lost play.
    const std::shared_ptr<platform::controls::LayoutGroup>& dropRow() const { return _dropRow; }
    void setDropRow(std::shared_ptr<platform::controls::LayoutGroup> row) { _dropRow = std::move(row); }
    // The row's entries, in order.
    std::vector<std::shared_ptr<platform::display::DisplayObject>> dropEntries() const;

    void dispose() override;

private:
    std::shared_ptr<PlayRoomCompleteParams> _params;
    std::shared_ptr<platform::controls::LayoutGroup> _dropRow;
    platform::mvc::Signal<> _completeSignal;
};

}  // namespace game
