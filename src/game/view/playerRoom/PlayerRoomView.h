#pragma once

#include <memory>

#include "game/view/screen/content/ScreenContent.h"

namespace game {

class UIClip;

// The apartment's content: the background movie "Player_room_back" beneath everything,
// then a container with the decor layer and, above it, the control layer. It does not
// scroll and covers its area keeping its proportions.
class PlayerRoomView : public ScreenContent {
public:
    static constexpr const char* SOURCE = "app:/common/x1/player_room.zip";
    static constexpr const char* BACK_SOURCE = "common/x1/player_room_back.zip";
    static constexpr const char* SCREEN_ALIAS = "screen";
    static constexpr const char* BACK_ALIAS = "screen_back";
    static constexpr const char* SCREEN_ITEM = "screen";
    static constexpr const char* BACK_MOVIE = "Player_room_back";
    static constexpr const char* DECOR = "decor";
    static constexpr const char* CONTROL_PANEL = "controlPanel";

    PlayerRoomView();
    ~PlayerRoomView() override;

    // Puts the background beneath everything (replacing an earlier one).
    void setBG(std::shared_ptr<platform::display::DisplayObject> back);
    // Keeps the clip, takes its "decor" panel and moves its "controlPanel" into the
    // control layer.
    void setClip(std::shared_ptr<UIClip> clip);

    const std::shared_ptr<platform::display::DisplayObject>& bg() const { return _bg; }
    const std::shared_ptr<UIClip>& clip() const { return _clip; }
    // None before the clip, or for a clip without one.
    const std::shared_ptr<platform::display::DisplayObjectContainer>& decor() const { return _decor; }
    const std::shared_ptr<platform::display::Sprite>& contentContainer() const { return _contentContainer; }
    const std::shared_ptr<platform::display::Sprite>& decorLayer() const { return _decorLayer; }
    const std::shared_ptr<platform::display::Sprite>& controlLayer() const { return _controlLayer; }

    void dispose() override;

private:
    std::shared_ptr<platform::display::DisplayObject> _bg;
    std::shared_ptr<UIClip> _clip;
    std::shared_ptr<platform::display::DisplayObjectContainer> _decor;
    std::shared_ptr<platform::display::Sprite> _contentContainer;
    std::shared_ptr<platform::display::Sprite> _decorLayer;
    std::shared_ptr<platform::display::Sprite> _controlLayer;
};

}  // namespace game
