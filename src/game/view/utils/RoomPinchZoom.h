#pragma once

#include <concepts>
#include <memory>
#include <optional>

#include "game/view/room/IRoomView.h"
#include "game/view/screen/content/ScreenContent.h"
#include "game/view/utils/PinchZoom.h"

namespace game {

// The search room's zoom. Zoom steps are truncated to hundredths and the room view is
// told the zoom after every step. While two fingers are down the room does not scroll
// and counts as zooming; a single touch that ends within SCROLL_OFFSET of where it
// began, after fewer than SCROLL_OFFSET moves, is a tap, dispatched as GESTURE_END.
// The laser layer keeps the content's scale. During the zoom tutorial the zoom goes
// towards the first of the room's items instead of the fingers. It plays the opening
// animation at once.
class RoomPinchZoom : public PinchZoom {
public:
    static constexpr int SCROLL_OFFSET = 20;
    static constexpr const char* ZOOM_TUTOR = "zoom_tutor";

    template <class View>
    requires std::derived_from<View, ScreenContent> && std::derived_from<View, IRoomView> RoomPinchZoom(
        const std::shared_ptr<View>& room, double minZoom, double maxZoom, double startZoom)
        : PinchZoom(room, minZoom, maxZoom, startZoom), _room(std::shared_ptr<IRoomView>(room)) {
        animateZoom();
    }

    void onTouch(platform::display::TouchEvent& event) override;
    void scale(double diff) override;
    void updatePosition(platform::display::Point a, platform::display::Point b) override;

private:
    // Where the zoom tutorial points: the first available item's layer, or none.
    std::optional<platform::display::Point> tutorPoint(IRoomView& room, ScreenContent& content) const;

    std::weak_ptr<IRoomView> _room;
    int _moves = 0;
    platform::display::Point _down;
};

}  // namespace game
