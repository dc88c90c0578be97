#pragma once

#include <memory>

#include "game/view/windows/BaseWindowView.h"

namespace game {

class PlayRoomProfile;
class UIButton;
class UIPanel;
class UIScrollArea;
class UITextField;

// The window of a room's new skill level: the message, the energy reward, the play modes
// the level opens and the room's five skill stars. It opens only over a play room or a
// mini-game, loads its pack in the foreground and stays hidden until its animation is in.
class LocationLevelUpWindowView : public BaseWindowView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_location_level_up.zip";
    static constexpr int STARS = 5;
    static constexpr float ANIMATION_SCALE = 1 / 0.72f;

    explicit LocationLevelUpWindowView(std::shared_ptr<PlayRoomProfile> roomProfile);

    const std::shared_ptr<PlayRoomProfile>& roomProfile() const { return _roomProfile; }

    // Keeps the window hidden.
    void setControlClip(std::shared_ptr<UIClip> clip) override;
    // Scales the animation up by 1 / 0.72, makes it untouchable and shows the window.
    void animationLoaded();

    UITextField* newLvlTxt() const;
    platform::display::DisplayObjectContainer* animation() const;
    UIButton* btnOk() const;
    UIPanel* dropPanel() const;
    UITextField* dropTitle() const;
    UIScrollArea* dropList() const;
    UIPanel* modesPanel() const;
    UITextField* modesTitle() const;
    // "slot1", "slot2", ... of the modes panel; none for a slot the pack lacks.
    platform::display::DisplayObjectContainer* modeSlot(int index) const;
    UIPanel* starsPanel() const;
    // "slot1" to "slot5" of the stars panel.
    platform::display::DisplayObjectContainer* starSlot(int index) const;

private:
    template <class T>
    T* panelChild(platform::display::DisplayObjectContainer* panel, const std::string& name) const;

    std::shared_ptr<PlayRoomProfile> _roomProfile;
};

}  // namespace game
