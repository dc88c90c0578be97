#pragma once

#include "game/asset/uiElements/UIControlView.h"

namespace game {

// The panel over a paused room: back to the room, leave the room, and the music,
// ambience and effects volumes. The item "control_pause_effect" of the room UI pack,
// loaded in the background, one clip of its own; its "pause_panel" is centred on the
// screen.
class PauseScreenView : public UIControlView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/control_room_ui.zip";
    static constexpr const char* ITEM = "control_pause_effect";

    PauseScreenView() : UIControlView(SOURCE, ITEM, true, false) { setName(windowName()); }
};

}  // namespace game
