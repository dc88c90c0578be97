/*
 * Fits a docked interview panel to the UI scale and reports its height on the screen to the room.
 * The report multiplies by the scale the clip has at that time, so the scaling has to come first.
 */
#include "game/view/laboratory/interview/DialogBottomPanelMediator.h"

#include "game/asset/xmlui/UIClip.h"
#include "game/model/ScreenSize.h"
#include "game/notify/NtfRoomBottomMenuReady.h"
#include "game/utils/FillIfMapped.h"
#include "game/view/laboratory/interview/DialogBottomPanelView.h"

namespace game {

void DialogBottomPanelMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view);
    // Only a room's context tells the room screen.
    fillIfMapped(in, _ntfReady);
}

void DialogBottomPanelMediator::controlClipAfter(const std::shared_ptr<UIClip>& clip) {
    UIControlMediator::controlClipAfter(clip);
    // Without a UI scale the clip keeps its own scale.
    if (!_screenSize || !_screenSize->uiScale()) return;
    const auto& scale = *_screenSize->uiScale();
    clip->setScaleX(static_cast<float>(scale.scaleX()));
    clip->setScaleY(static_cast<float>(scale.scaleY()));
}

void DialogBottomPanelMediator::completed() {
    UIControlMediator::completed();
    if (!_ntfReady) return;
    // On screen, as the room's own bottom menu tells its height.
    const platform::display::DisplayObject* clip = _view->rootDisplayObject();
    // The bounds are in the clip's own units: a height of 120 at a scaleY of 1.5 is reported as
    // 180.
    const double height = _view->fakeBounds().height * (clip ? clip->scaleY() : 1);
    if (_view->isTop())
        _ntfReady->dispatch(height, 0);
    else
        _ntfReady->dispatch(0, height);
}

}  // namespace game
