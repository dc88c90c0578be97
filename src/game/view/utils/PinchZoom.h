#pragma once

#include <memory>

#include "game/utils/extensions/pinch/PinchGesture.h"
#include "platform/display/Geometry.h"
#include "platform/display/Tween.h"

namespace game {

class ScreenContent;

// Two-finger zoom of a scrolling screen: each pinch step adds the relative change of
// the fingers' distance to the zoom (a step that would leave the limits, both
// inclusive, is dropped whole), the content root takes the start scale times the zoom,
// and the scroll moves so that the point between the fingers stays under them.
// Rotation is ignored. The opening animation settles the container from 0.2 closer
// around its centre.
class PinchZoom : public PinchGesture {
public:
    static constexpr double OPENING_SECONDS = 2.5;
    static constexpr double OPENING_CLOSER = 0.2;

    // Takes the content root's scale as the start scale and lets the container grow
    // without limit.
    PinchZoom(const std::shared_ptr<ScreenContent>& target, double minZoom, double maxZoom, double startZoom);
    ~PinchZoom() override;

    // Plays the opening animation on the game's juggler; a running one is replaced.
    void animateZoom();
    // Multiplies the screen count by `diff` within the limits and answers it.
    double getScreens(double diff);
    double currentZoom() const { return _currentZoom; }
    // Stops a running opening animation without its completion, then stops listening
    // and forgets the target.
    void dispose() override;

    void rotate(float) override {}
    void scale(double diff) override;
    void updatePosition(platform::display::Point a, platform::display::Point b) override;

protected:
    // The zoomed container; null once it has gone.
    std::shared_ptr<ScreenContent> screenContent() const { return _content.lock(); }
    // The candidate zoom of a pinch step.
    double candidate(double diff) const { return _currentZoom - (1 - diff); }
    // The scroll that keeps `old` (a point of the content root, under `global` before a
    // rescale) under `global`, clamped to 0 .. the maximums, set on the container.
    static void keepUnder(ScreenContent& content, platform::display::Point old,
                          platform::display::Point global, int maxHorizontal, int maxVertical);
    // A point of the target's parent's space in global space.
    platform::display::Point toGlobal(platform::display::Point parentPoint) const;

    double _startScaleX = 1;
    double _startScaleY = 1;
    double _currentZoom;
    double _minZoom;
    double _maxZoom;

private:
    void stopAnimation();

    std::weak_ptr<ScreenContent> _content;
    std::shared_ptr<platform::display::Tween> _tween;
    double _screenCount;
};

}  // namespace game
