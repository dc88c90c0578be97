#pragma once

#include <memory>
#include <string>

#include "game/asset/uiElements/UIControlView.h"

namespace game {

class UIButton;

// The corner button at the bottom right of the city map and of the apartment: the room
// button "btn_smh" that leads into the apartment and the map button "btn_map" that leads
// back, the item "player_room_btn" of the map's UI pack, loaded in the background, one
// clip per view.
class PlayerRoomButtonView : public UIControlView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/control_map_ui.zip";
    static constexpr const char* ITEM = "player_room_btn";
    static constexpr const char* ROOM_BUTTON = "btn_smh";
    static constexpr const char* MAP_BUTTON = "btn_map";

    PlayerRoomButtonView();

    void setControlClip(std::shared_ptr<UIClip> clip) override;

    // None before the clip, each.
    UIButton* roomButton() const { return _roomButton; }
    UIButton* mapButton() const { return _mapButton; }
    // A button's tutorial id: the window name, "#" and the button's name.
    std::string tutorId(const std::string& button) const { return windowName() + "#" + button; }

    void dispose() override;

private:
    UIButton* _roomButton = nullptr;
    UIButton* _mapButton = nullptr;
};

class BaseScreen;

// Adds a new corner button to the screen, over its docked panels; none without the
// player's profile (its unlock rule reads the player's level).
void addPlayerRoomButton(BaseScreen& screen, bool profileReady);

}  // namespace game
