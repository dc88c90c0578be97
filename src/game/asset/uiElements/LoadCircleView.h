#pragma once

#include "game/asset/uiElements/UIControlView.h"

namespace game {

// The loading spinner: the item "control" of the spinner pack, loaded in the background,
// with a clip of its own for every spinner. Users centre it by WIDTH and HEIGHT before
// it has loaded.
class LoadCircleView : public UIControlView {
public:
    static constexpr float WIDTH = 40;
    static constexpr float HEIGHT = 40;
    static constexpr const char* PACK = "app:/common/x1/window_load_circle.zip";

    LoadCircleView() : UIControlView(PACK, "control", true, false) {}
};

}  // namespace game
