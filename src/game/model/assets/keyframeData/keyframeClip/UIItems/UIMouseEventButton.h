#pragma once

#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIButton.h"

namespace platform::display {
class NativeStage;
}

namespace game::keyframeData {

// A button whose click comes from the native stage: from the beginning of a touch on it
// to that touch's end it listens to the native stage's pointer releases, and a release
// on the container clicks. The touch's own end never clicks.
class UIMouseEventButton : public UIButton {
public:
    // Without a native stage the button shows its states and never clicks.
    UIMouseEventButton(std::shared_ptr<platform::display::DisplayObjectContainer> container,
                       const std::shared_ptr<KeyframeElement>& element,
                       platform::display::NativeStage* nativeStage);

    void touchHandler(platform::display::TouchEvent& event) override;
    bool listensToRelease() const { return _release.connected(); }
    void viewRemoved() override;
    void destroy() override;

private:
    platform::display::NativeStage* _nativeStage;
    platform::display::ScopedEventListener _release;
};

}  // namespace game::keyframeData
