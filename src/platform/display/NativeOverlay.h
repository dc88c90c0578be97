#pragma once

#include "platform/display/DisplayObjectContainer.h"

namespace platform::display {

class Stage;

// The root of the stage's second tree, drawn above the GPU tree: the start splash and
// the click effects live here. Its objects count as being on the stage.
class NativeOverlay : public DisplayObjectContainer {
public:
    explicit NativeOverlay(Stage& stage) : _stage(stage) {}
    Stage* rootStage() override { return &_stage; }

private:
    Stage& _stage;
};

}  // namespace platform::display
