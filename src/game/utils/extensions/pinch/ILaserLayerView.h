#pragma once

namespace platform::display {
class DisplayObject;
}

namespace game {

// A view whose laser layer follows its zoom (the room view): a pinch on it tells the
// tutorial whether the player zoomed in or out by that layer's horizontal scale.
class ILaserLayerView {
public:
    virtual ~ILaserLayerView() = default;
    virtual platform::display::DisplayObject* laserLayer() const = 0;
};

}  // namespace game
