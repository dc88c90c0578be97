/*
 * Swaps the artwork of a keyframe clip for a live control: the constructor finds two child
 * pictures, measures the clip, hands the pictures to a ProgressBar as skins and puts the bar in
 * the wrapper in the clip's place. Progress and max are kept here as doubles and pushed to the bar
 * together by show. The clip leaves the wrapper but stays held, since the item's name is still
 * read from it. Size is measured on the wrapper, while displayObject gives the bar inside it.
 */
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIProgressBar.h"

#include <algorithm>

#include "game/asset/uiElements/CompositionSprite.h"
#include "game/model/assets/keyframeData/KeyframeElement.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClipItemType.h"
#include "platform/controls/ProgressBar.h"
#include "platform/core/Error.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game::keyframeData {

using platform::display::DisplayObject;

namespace {

// The child named by the element's property, or by the default when it is missing or empty.
std::shared_ptr<DisplayObject> skinOf(platform::display::DisplayObjectContainer& clip,
                                      const KeyframeElement* element, const std::string& key,
                                      const std::string& fallback) {
    std::string name = fallback;
    if (element) {
        const auto properties = element->properties();
        const auto found = properties.find(key);
        if (found != properties.end() && !found->second.toText().empty()) name = found->second.toText();
    }
    DisplayObject* child = clip.getChildByName(name);
    if (!child)
        throw platform::core::Error("UIProgressBar " + clip.name() + ": no child \"" + name +
                                    "\" in its clip");
    return child->sharedSelf();
}

}  // namespace

UIProgressBar::UIProgressBar(std::shared_ptr<platform::display::DisplayObjectContainer> clip,
                             const std::shared_ptr<KeyframeElement>& element)
    : _clip(std::move(clip)) {
    _background = skinOf(*_clip, element.get(), "progress_bar_background", "background");
    _fill = skinOf(*_clip, element.get(), "progress_bar_fill", "marker");
    _wrapper = CompositionSprite::create(_clip);
    // Measured before the pictures are handed to the bar; the height read here is reused by every
    // later resize.
    _startWidth = _clip->width();
    _startHeight = _clip->height();

    _bar = std::make_shared<platform::controls::ProgressBar>(_startWidth, _startHeight);
    _bar->setMinimum(0);
    _bar->setMaximum(1);
    // The fill's x serves for both sides: a fill at x 4 in a clip 200 wide leaves 192 between the
    // paddings.
    _bar->setPaddingLeft(_fill->x());
    _bar->setPaddingRight(_fill->x());
    _bar->setBackgroundSkin(_background);
    _bar->setFillSkin(_fill);
    _wrapper->removeChild(_clip);
    _wrapper->addChild(_bar);
}

const KeyframeClipItemType& UIProgressBar::uiType() const {
    return KeyframeClipItemType::PROGRESS_BAR;
}

void UIProgressBar::setProgress(double value) {
    _progress = value;
    show();
}

void UIProgressBar::setMax(double value) {
    _max = value;
    show();
}

void UIProgressBar::show() {
    // Both values are sent on each change, so setMax and setProgress may come in either order. The
    // maximum goes first, so the value is set against the new range.
    _bar->setMaximum(static_cast<float>(_max));
    _bar->setValue(static_cast<float>(_progress));
}

void UIProgressBar::resize(float width, float) {
    // A width of 40 becomes 60 and 200 stays 200; the height asked for is ignored.
    _bar->setSize(std::max(width, MIN_WIDTH), _startHeight);
}

float UIProgressBar::width() const {
    return _wrapper->width();
}

float UIProgressBar::height() const {
    return _wrapper->height();
}

std::string UIProgressBar::uiName() const {
    return _clip->name();
}

DisplayObject* UIProgressBar::displayObject() const {
    return _bar.get();
}

}  // namespace game::keyframeData
