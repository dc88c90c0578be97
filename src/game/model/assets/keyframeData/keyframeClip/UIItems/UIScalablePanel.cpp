/*
 * Collects the clip's children into a row ordered by x once, at construction, and leaves the
 * layout itself to a scale strategy, here FILL. Each resize passes that strategy the stored row,
 * the gap and the width left for it, then sets the background's width separately. The background
 * is kept out of the row so that it is neither laid out nor counted in width.
 */
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIScalablePanel.h"

#include <algorithm>
#include <cmath>

#include "game/model/assets/keyframeData/KeyframeElement.h"
#include "game/model/assets/keyframeData/keyframeClip/IKeyframeClipItemFactory.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClip.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClipItemType.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIIPanelScale.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game::keyframeData {

using platform::display::DisplayObject;

namespace {

// The property as its description decoded it (numbers scaled), when that is whole.
int wholeGap(const KeyframeElement* element) {
    if (!element) return 0;
    const auto properties = element->properties();
    const auto found = properties.find("scalable_panel_gap");
    if (found == properties.end() || !found->second.isNumber()) return 0;
    const double gap = found->second.toNumber();
    // 12.0 gives 12 and 12.5 gives 0. The finite test is needed because an infinity equals its own
    // truncation and cannot be cast to int.
    return std::isfinite(gap) && std::trunc(gap) == gap ? static_cast<int>(gap) : 0;
}

}  // namespace

UIScalablePanel::UIScalablePanel(std::shared_ptr<platform::display::DisplayObjectContainer> clip,
                                 KeyframeClip& owner, std::shared_ptr<KeyframeElement> element)
    : UIPanel(std::move(clip), owner, std::move(element)), _scale(&UIIPanelScale::FILL) {
    // The parameter clip has been moved from by now, so the base's accessor is used, here and
    // below.
    _gap = wholeGap(owner.getElement(this->clip().get()).get());
    const DisplayObject* skin = backgroundSkin() ? background() : nullptr;
    for (int i = 0; i < this->clip()->numChildren(); ++i) {
        const auto& child = this->clip()->getChildAt(i);
        if (child.get() != skin) _sortedChilds.push_back(child);
    }
    // Children of equal x keep their display order.
    std::stable_sort(_sortedChilds.begin(), _sortedChilds.end(),
                     [](const auto& a, const auto& b) { return a->x() < b->x(); });
}

const KeyframeClipItemType& UIScalablePanel::uiType() const {
    return KeyframeClipItemType::SCALABLE_PANEL;
}

void UIScalablePanel::resize(float width, float height) {
    // Without an owner there is nothing to look the items up in, so the call does nothing.
    if (!owner()) return;
    // With a width of 500 and a right boundary 40 wide, the row gets 460 and the background 500.
    _scale->apply(*owner(), *this, _sortedChilds, width - rightBoundary().width, height, _gap);
    if (DisplayObject* skin = background()) skin->setWidth(width);
}

float UIScalablePanel::width() const {
    float sum = 0;
    // Children hidden by cutPanel drop out of the sum: 100, a hidden 50 and 30 give 130.
    for (const auto& child : _sortedChilds)
        if (child->visible()) sum += child->width();
    return sum;
}

}  // namespace game::keyframeData
