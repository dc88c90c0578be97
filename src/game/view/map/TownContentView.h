#pragma once

#include <functional>
#include <memory>

#include "game/view/map/ICaseContentView.h"
#include "game/view/screen/content/ScreenContent.h"

namespace platform::anim {
class TimelineMovie;
}

namespace game {

class GameLocation;

// A town drawing as scrollable screen content: from bottom to top its root holds the
// town, the masked animation over it and what the owner adds (pins, exchange points).
// The town's background bounds the scrolling at the zoom it was last told; only the
// pinch zoom scales the root, which stays at the origin. The city map and a friend's
// map show the same town and differ in the pins they stand on its place markers.
class TownContentView : public ScreenContent, public ICaseContentView {
public:
    static constexpr const char* BACKGROUND = "[bg]";
    static constexpr const char* PLAN = "plan";
    static constexpr const char* PLACES = "places";

    // Keeps the town, finds its background (drawn opaque) and its hidden plan of places.
    void setTownClip(const std::shared_ptr<platform::anim::TimelineMovie>& clip);
    // The clip goes into a holder masked to the town's size that takes no touches.
    void setTownAnimation(const std::shared_ptr<platform::anim::TimelineMovie>& clip);
    // Puts the location's pin on its place marker and answers the marker; none, and no pin,
    // when the town has no marker of the location's name.
    std::shared_ptr<platform::display::DisplayObject> addLocation(
        const std::shared_ptr<GameLocation>& location);
    std::shared_ptr<platform::display::DisplayObject> getLocationPlace(const GameLocation& location) const;

    // Only while both the town and its animation are there.
    void stopAnimation();
    void startAnimation();

    void unscaleChildren(double zoom, double maxZoom) override;
    double zoom() const { return _zoom; }
    int maxHorizontalScroll() override;
    int maxVerticalScroll() override;

    const std::shared_ptr<platform::display::DisplayObject>& background() const { return _background; }
    const std::shared_ptr<platform::anim::TimelineMovie>& townClip() const { return _town; }
    const std::shared_ptr<platform::anim::TimelineMovie>& townAnimation() const { return _animation; }
    const std::function<void()>& callBack() const override { return _callBack; }
    void setCallBack(std::function<void()> callBack) { _callBack = std::move(callBack); }

    // With the animation there: takes the town's layers out (disposed) and forgets them.
    void dispose() override;

protected:
    TownContentView();
    // The pin a location of this town gets on its marker.
    virtual std::shared_ptr<platform::display::DisplayObject> makePin(
        const std::shared_ptr<GameLocation>& location,
        const std::shared_ptr<platform::display::DisplayObject>& marker) = 0;
    // The root is neither scaled to the container nor centred.
    void applyScale() override;
    void adjustMaxScrollPositions(float& maxHorizontal, float& maxVertical) override;

private:
    std::shared_ptr<platform::display::DisplayObject> _background;
    std::shared_ptr<platform::anim::TimelineMovie> _town;
    std::shared_ptr<platform::anim::TimelineMovie> _animation;
    std::shared_ptr<platform::display::Sprite> _animationHolder;
    std::shared_ptr<platform::display::DisplayObjectContainer> _plan;
    std::shared_ptr<platform::display::DisplayObjectContainer> _places;
    double _zoom = 1;
    std::function<void()> _callBack;
};

}  // namespace game
