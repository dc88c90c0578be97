#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace game {

// The frost over a hidden-object room: the frost art of a UI pack shown through a mask
// that the finger wipes and that regrows. The layer takes no touches: it follows the
// touches that reach its touch target. Its mediator does the work.
class FrozenLayerView : public platform::display::Sprite {
public:
    struct Params {
        // Whose touches wipe the frost.
        std::shared_ptr<platform::display::DisplayObject> touchTarget;
        // What sends "applyScale" when the room's content is scaled; may be none.
        std::shared_ptr<platform::display::DisplayObject> roomContent;
        std::string texture;
        std::string clipName;
        // Milliseconds between regrowth steps.
        unsigned speed = 200;
        unsigned originalWidth = 400;
        unsigned originalHeight = 300;
        // In screen pixels; the view keeps it in mask pixels.
        unsigned brushSize = 30;
        unsigned quality = 1;
    };

    // The regrowth period, in whole milliseconds, for the anomaly's "regenerationSpeed"
    // (steps a second); a speed that is not above 0 counts as 1.
    static unsigned regrowthPeriod(double regenerationSpeed);

    explicit FrozenLayerView(Params params);

    const std::shared_ptr<platform::display::DisplayObject>& touchTarget() const {
        return _params.touchTarget;
    }
    const std::shared_ptr<platform::display::DisplayObject>& roomContent() const {
        return _params.roomContent;
    }
    const std::string& texture() const { return _params.texture; }
    const std::string& clipName() const { return _params.clipName; }
    unsigned speed() const { return _params.speed; }
    unsigned originalWidth() const { return _params.originalWidth; }
    unsigned originalHeight() const { return _params.originalHeight; }
    // The brush thickness in mask pixels.
    unsigned brushSize() const { return _params.brushSize; }
    unsigned quality() const { return _params.quality; }

private:
    Params _params;
};

}  // namespace game
