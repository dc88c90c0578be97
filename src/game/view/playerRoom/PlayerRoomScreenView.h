#pragma once

#include <memory>

#include "game/view/screen/BaseScreen.h"

namespace game {

class PlayerRoomView;
class TopMenuView;

// The screen of the player's apartment (location "player_room"): the room content at the
// bottom, laid out below the top bar's background once that is known.
class PlayerRoomScreenView final : public BaseScreen {
public:
    explicit PlayerRoomScreenView(std::shared_ptr<ScreenQueueItem> item);
    ~PlayerRoomScreenView() override;

    // Where the content starts below a bar background of height `barHeight`, and how much
    // of a view port of height `height` it then takes.
    static float contentTop(float barHeight, float scaleX) { return barHeight * scaleX; }
    static float contentScaleY(float barHeight, float scaleX, float height) {
        return height > 0 ? (height - barHeight * scaleX) / height : 1.0f;
    }

    // Adds the content view at the bottom of the screen's content.
    void setViewClip(std::shared_ptr<PlayerRoomView> content);
    // Keeps the top bar's background and lays the content out below it.
    void setMenuBack(const std::shared_ptr<TopMenuView>& topMenu);

    const std::shared_ptr<PlayerRoomView>& viewClip() const { return _viewClip; }
    // The bar background's height, 0 while not known.
    float menuBackHeight() const { return _menuBackHeight; }
    // Places the content below the bar background, once it is known.
    void layoutContent();

    void disposeScreen() override;

private:
    std::shared_ptr<PlayerRoomView> _viewClip;
    float _menuBackHeight = 0;
    platform::mvc::ScopedConnection _laidOut;
};

}  // namespace game
