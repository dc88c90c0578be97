/*
 * Serves as the top or bottom panel of the interview frame, depending on the item name it is built
 * with. Its bounds come from a marker shape in the clip, and each new clip sends the change
 * signal.
 */
#include "game/view/laboratory/interview/DialogBottomPanelView.h"

#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/view/screen/bounds/ScreenSide.h"

namespace game {

DialogBottomPanelView::DialogBottomPanelView(const std::string& source)
    : UIControlView(SOURCE, source, false, false), _type(source) {
    setName(windowName());
}

void DialogBottomPanelView::setControlClip(std::shared_ptr<UIClip> clip) {
    // Read before the clip is moved into the base, and stored before the signal, so a listener
    // already gets the new bounds.
    const auto* bounds = clip ? dynamic_cast<const UIShape*>(clip->getChildByName("bounds")) : nullptr;
    _bounds = bounds ? bounds->rectangle() : platform::display::Rect{};
    UIControlView::setControlClip(std::move(clip));
    _changeSignal.dispatch(this);
}

platform::display::DisplayObject* DialogBottomPanelView::rootDisplayObject() {
    return rootClip().get();
}

const ScreenSide& DialogBottomPanelView::side() const {
    return isTop() ? ScreenSide::TOP_SAVE_PROP : ScreenSide::BOTTOM_SAVE_PROP;
}

}  // namespace game
