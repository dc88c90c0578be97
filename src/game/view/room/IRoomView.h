#pragma once

#include <string>
#include <vector>

#include "game/utils/extensions/pinch/ILaserLayerView.h"

namespace platform::display {
class DisplayObjectContainer;
}

namespace game {

// What the room zoom uses of the search room's view, beside its screen content.
class IRoomView : public ILaserLayerView {
public:
    // Both scroll directions on, or off (which stops a running scroll).
    virtual void scrollON() = 0;
    virtual void scrollOFF() = 0;
    // While set, the room screen ignores taps.
    virtual bool isZooming() const = 0;
    virtual void setIsZooming(bool value) = 0;
    // Stores 1 / zoom as the room's zoom factor and announces it.
    virtual void setZoom(double zoom) = 0;
    // The container of the item clips, each child named by its item's clip name.
    virtual platform::display::DisplayObjectContainer* origin() const = 0;
    // The clip names of the room's available items, in the room info's order.
    virtual std::vector<std::string> availableItemClipNames() const = 0;
    // Whether the room's tutorial controller has that tutorial started and not completed.
    virtual bool isTutorialRunning(const std::string& name) const = 0;
};

}  // namespace game
