/*
 * Moves the pivot of a location icon to the middle of its drawn bounds.
 */
#include "game/view/map/LocationPinMediator.h"

#include "game/asset/xmlui/UIClip.h"
#include "game/view/map/LocationPinView.h"

namespace game {

void LocationPinMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view);
}

void LocationPinMediator::completed() {
    UIControlMediator::completed();
    const std::shared_ptr<UIClip>& clip = controlClip();
    if (!clip) return;
    // Measured in the clip's own space, as the pivot is: x -10 and width 40 give a pivot x of 10.
    const platform::display::Rect bounds = clip->getBounds(clip.get());
    clip->setPivotX(bounds.x + bounds.width / 2);
    clip->setPivotY(bounds.y + bounds.height / 2);
}

}  // namespace game
