#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/model/interviews/DialogLine.h"

namespace game {

// The overlay the tutorial shows its steps on, as the tutorial model uses it.
class ITutorialLayer {
public:
    virtual ~ITutorialLayer() = default;
    // Every child goes and the layer stops taking touches.
    virtual void clearAll() = 0;
    // Opens a dialog window with these lines on the layer, which takes the touches as one
    // group while it shows; `onGone` runs when the window goes. `conditionId` is the step's
    // condition id (the dialog adds its own pointers for some lessons).
    virtual void openDialog(std::vector<DialogLine> lines, std::string conditionId,
                            std::function<void()> onGone) = 0;
};

}  // namespace game
