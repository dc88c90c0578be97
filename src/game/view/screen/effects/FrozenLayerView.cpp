#include "game/view/screen/effects/FrozenLayerView.h"

#include <algorithm>

namespace game {

unsigned FrozenLayerView::regrowthPeriod(double regenerationSpeed) {
    return static_cast<unsigned>(1000 / (regenerationSpeed > 0 ? regenerationSpeed : 1));
}

FrozenLayerView::FrozenLayerView(Params params) : _params(std::move(params)) {
    // A quality of 0 would leave the mask without pixels.
    _params.quality = std::max(1u, _params.quality);
    _params.brushSize /= _params.quality;
    setTouchable(false);
}

}  // namespace game
