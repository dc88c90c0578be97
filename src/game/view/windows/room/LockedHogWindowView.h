#pragma once

#include <memory>

#include "game/view/windows/BaseWindowView.h"

namespace game {

class PlayRoomProfile;
class UIButton;
class UIImage;
class UITextField;

// The window a locked location's pin opens: the room's name and preview and the words
// that it is locked. Standard display: no pop-up, over any location.
class LockedHogWindowView : public BaseWindowView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_locked_hog.zip";

    explicit LockedHogWindowView(std::shared_ptr<PlayRoomProfile> roomProfile);

    const std::shared_ptr<PlayRoomProfile>& roomProfile() const { return _roomProfile; }

    UITextField* roomNameText() const;
    UIButton* closeButton() const;
    // "room_image" and "locked_text" of "room_panel".
    UIImage* roomImage() const;
    UITextField* lockedText() const;

private:
    std::shared_ptr<PlayRoomProfile> _roomProfile;
};

}  // namespace game
