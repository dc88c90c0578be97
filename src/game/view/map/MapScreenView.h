#pragma once

#include <functional>
#include <memory>

#include "game/view/screen/BaseScreen.h"

namespace game {

class PinPlacementView;

// The city map's screen (location "map"). A location change may bring a pin to point
// at and a function to run once the map is ready.
class MapScreenView final : public BaseScreen {
public:
    using Callback = std::function<void()>;

    explicit MapScreenView(std::shared_ptr<ScreenQueueItem> item) : BaseScreen(std::move(item)) {
        setName("map");
    }

    void setPlacementClip(std::shared_ptr<PinPlacementView> clip) { _placementClip = std::move(clip); }
    // None unless the change brought one.
    const std::shared_ptr<PinPlacementView>& placementClip() const { return _placementClip; }
    void setCallBack(Callback callBack) { _callBack = std::move(callBack); }
    bool hasCallBack() const { return static_cast<bool>(_callBack); }
    // Runs the change's function once; nothing without one.
    void runCallBack() {
        if (const Callback callBack = std::exchange(_callBack, nullptr)) callBack();
    }

private:
    std::shared_ptr<PinPlacementView> _placementClip;
    Callback _callBack;
};

}  // namespace game
