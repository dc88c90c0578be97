/*
 * Builds a layered view inside a wrapper around the clip and drives a radial mask filter from
 * progress and max. The constructor takes the filter from the shared view parts and sets its first
 * value; setters then change the filter's property through show. Stage events decide when the
 * filter is worn: viewAdded puts it on the copied picture, viewRemoved gives it back and clears
 * it.
 */
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIRadialProgressBar.h"

#include "game/asset/uiElements/CompositionSprite.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClipItemType.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeViewParts.h"
#include "platform/core/Error.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/FragmentFilter.h"
#include "platform/display/Image.h"

namespace game::keyframeData {

using platform::display::Event;
using platform::display::Image;

namespace {

std::shared_ptr<Image> pictureOf(platform::display::DisplayObjectContainer& clip, const std::string& name) {
    // The cast gives null both for a missing child and for one that is not an Image, so both cases
    // throw.
    auto* child = dynamic_cast<Image*>(clip.getChildByName(name));
    if (!child)
        throw platform::core::Error("UIRadialProgressBar " + clip.name() + ": no picture \"" + name +
                                    "\" in its clip");
    return std::static_pointer_cast<Image>(child->sharedSelf());
}

}  // namespace

UIRadialProgressBar::UIRadialProgressBar(std::shared_ptr<platform::display::DisplayObjectContainer> clip,
                                         std::shared_ptr<const KeyframeViewParts> parts)
    : _clip(std::move(clip)), _parts(std::move(parts)) {
    _marker = pictureOf(*_clip, "radial_marker");
    _mask = pictureOf(*_clip, "mask");
    _wrapper = CompositionSprite::create(_clip);
    _mask->setVisible(false);
    _marker->setSmoothing(true);
    _image = std::make_shared<Image>(_mask->texture());
    _image->setPosition(_mask->x(), _mask->y());
    _wrapper->setBlendMode(platform::render::BlendMode::Multiply);
    // The copy is added before the marker, which therefore draws on top of it.
    _wrapper->addChild(_image);
    _wrapper->addChild(_marker);
    _filter = _parts->createRadialMask();
    show();
    _added = _wrapper->addScopedEventListener(Event::ADDED_TO_STAGE, [this](Event&) { viewAdded(); });
    _removed = _wrapper->addScopedEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) { viewRemoved(); });
    // A wrapper already on the stage gets no new added event, so the first call is made by hand.
    if (_wrapper->stage()) viewAdded();
}

const KeyframeClipItemType& UIRadialProgressBar::uiType() const {
    return KeyframeClipItemType::RADIAL_PROGRESS_BAR;
}

void UIRadialProgressBar::setProgress(double value) {
    _progress = value;
    show();
}

void UIRadialProgressBar::setMax(double value) {
    _max = value;
    show();
}

void UIRadialProgressBar::show() {
    // 3 of 4 gives 0.75. Nothing is clamped here, so 5 of 4 passes on 1.25; the test for 0 avoids
    // a division by zero.
    _filter->setNumericProperty("progress", _max == 0 ? 0 : _progress / _max);
}

void UIRadialProgressBar::viewAdded() {
    _image->setFilter(_filter);
    _image->setSmoothing(true);
}

void UIRadialProgressBar::viewRemoved() {
    // Releases only while the copy wears this item's filter, so a second removal in a row does
    // nothing.
    if (_image->filter() != _filter) return;
    _parts->releaseRadialMask(*_filter);
    _image->setFilter(nullptr);
}

std::string UIRadialProgressBar::uiName() const {
    return _clip->name();
}

platform::display::DisplayObject* UIRadialProgressBar::displayObject() const {
    return _wrapper.get();
}

void UIRadialProgressBar::destroy() {
    _added.reset();
    _removed.reset();
    if (_wrapper) _wrapper->dispose();
}

}  // namespace game::keyframeData
