#pragma once

#include <concepts>
#include <memory>

#include "game/view/map/IContentView.h"
#include "game/view/screen/content/ScreenContent.h"
#include "game/view/utils/PinchZoom.h"

namespace game {

// The city map's (and a friend's map's) zoom. Zoom steps are truncated to thousandths.
// The content never shows smaller than the view root: a zoom that would make it so
// falls back to the last zoom that covered it (the minimum zoom before any did). The
// map content is told every zoom, and its scroll limits clamp the scroll. The content
// shows at scale 1 until the first centring.
class MapPinchZoom : public PinchZoom {
public:
    static constexpr double CENTRING_SECONDS = 0.7;

    template <class View>
    requires std::derived_from<View, ScreenContent> && std::derived_from<View, IContentView> MapPinchZoom(
        const std::shared_ptr<View>& map, double minZoom, double maxZoom, double startZoom)
        : PinchZoom(map, minZoom, maxZoom, startZoom), _map(std::shared_ptr<IContentView>(map)) {
        map->content()->setScale(1);
        map->invalidate();
    }

    void scale(double diff) override;
    void updatePosition(platform::display::Point a, platform::display::Point b) override;
    // Scrolls so that `pos`, a point of the content root at scale 1, is centred: at once,
    // or with `withScrolling` over CENTRING_SECONDS.
    void updateToLocalPosition(platform::display::Point pos, bool withScrolling);
    double normalZoom() const { return _currentZoom; }
    void dispose() override;

protected:
    double _lastNormalZoom = 0;

private:
    std::weak_ptr<IContentView> _map;
};

}  // namespace game
