#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace game {

// Two fingers on one display object rotate, scale and move it; on a desktop, a key with
// Ctrl zooms out and with Shift zooms in towards the pointer. The zoom controllers of the
// scrollable screens replace rotate, updatePosition and scale. On the room view it tells
// the tutorial, by "tutor_zoom" and "tutor_zoom_min" on the target, which way the player
// zoomed.
class PinchGesture : public platform::display::EventDispatcher {
public:
    static constexpr const char* TUTOR_ZOOM = "tutor_zoom";
    static constexpr const char* TUTOR_ZOOM_MIN = "tutor_zoom_min";

    explicit PinchGesture(const std::shared_ptr<platform::display::DisplayObject>& target);
    ~PinchGesture() override;

    virtual void onKeyDown(platform::display::KeyboardEvent& event);
    virtual void onTouch(platform::display::TouchEvent& event);
    // Adds the angle (radians) to the target's rotation.
    virtual void rotate(float angle);
    // Puts the target at the midpoint of two points of its parent's space.
    virtual void updatePosition(platform::display::Point a, platform::display::Point b);
    // Multiplies the target's scale, unless either axis would fall below 1. A double, so
    // that the keys' steps of 0.9 and 1.1 reach the zoom controllers exactly.
    virtual void scale(double factor);
    // Stops listening and forgets the target.
    virtual void dispose();

protected:
    platform::display::DisplayObject* target() const { return _target.lock().get(); }
    // The last hovering pointer position, in stage coordinates.
    platform::display::Point pointerPosition() const { return _pointer; }

private:
    void listenToStage();
    void stopListeningToStage();
    // The laser layer's horizontal scale when the target is the room view.
    std::optional<float> laserScale() const;
    platform::display::Point toParent(platform::display::Point global) const;

    std::weak_ptr<platform::display::DisplayObject> _target;
    std::weak_ptr<platform::display::DisplayObject> _stage;
    ListenerId _touchListener = 0;
    ListenerId _addedListener = 0;
    ListenerId _removedListener = 0;
    ListenerId _keyListener = 0;
    float _lastScale = 1;
    platform::display::Point _pointer;
};

}  // namespace game
