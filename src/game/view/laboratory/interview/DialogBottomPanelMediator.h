#pragma once

#include <memory>

#include "game/view/utils/UIControlMediator.h"

namespace game {

class DialogBottomPanelView;
class NtfRoomBottomMenuReady;

// Scales a docked interview frame panel by the UI scale once its clip is in and tells the
// room screen its height: (height, 0) for the top panel, (0, height) for the bottom one.
class DialogBottomPanelMediator : public UIControlMediator {
public:
    void inject(platform::mvc::Injector& in);

protected:
    void controlClipAfter(const std::shared_ptr<UIClip>& clip) override;
    void completed() override;

private:
    std::shared_ptr<DialogBottomPanelView> _view;
    std::shared_ptr<NtfRoomBottomMenuReady> _ntfReady;
};

}  // namespace game
