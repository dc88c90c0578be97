#pragma once

#include "platform/display/DisplayObjectContainer.h"

namespace platform::display {

class Stage;

// The root of the stage's second tree, drawn above the GPU tree: the start splash and
// the click effects live here. Its objects count as being on the stage.
//
// Its mouse flag gates pointer input of the whole overlay: while it is off, no overlay
// object is hit and touches go to the stage's own tree as if the overlay were not there.
class NativeOverlay : public DisplayObjectContainer {
public:
    explicit NativeOverlay(Stage& stage) : _stage(stage) {}
    Stage* rootStage() override { return &_stage; }

    bool mouseEnabled() const { return _mouseEnabled; }
    void setMouseEnabled(bool value) { _mouseEnabled = value; }

    DisplayObject* hitTest(Point local) override {
        return _mouseEnabled ? DisplayObjectContainer::hitTest(local) : nullptr;
    }

private:
    Stage& _stage;
    bool _mouseEnabled = true;
};

}  // namespace platform::display
