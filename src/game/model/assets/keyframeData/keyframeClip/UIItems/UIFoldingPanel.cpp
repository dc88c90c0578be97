/*
 * Shows a clip through a rectangular mask whose width glides between two sizes read from the
 * element's library item. The constructor starts at the folded size; setFolded then reports the
 * change, replaces any running tween and hands a new one to the shared juggler. Each update of the
 * tween writes the current width and calls showSize, which fits the background and the mask to it.
 * Liveness guards keep the tween's callbacks from touching a panel that is gone.
 */
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIFoldingPanel.h"

#include "game/model/assets/keyframeData/KeyframeElement.h"
#include "game/model/assets/keyframeData/KeyframeLibraryItem.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClipItemType.h"
#include "game/utils/TweenAnimationUtils.h"
#include "platform/core/Error.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"
#include "platform/display/Transitions.h"
#include "platform/display/Tween.h"

namespace game::keyframeData {

using platform::display::DisplayObject;

namespace {

// A missing library item and a missing shape end in the same error, so callers always get a real
// rectangle.
platform::display::Rect rectangleOf(const std::shared_ptr<KeyframeLibraryItem>& item,
                                    const std::string& shape, const std::string& panel) {
    const auto found = item ? item->getRectShape(shape) : nullptr;
    if (!found)
        throw platform::core::Error("UIFoldingPanel " + panel + ": no rectangle shape \"" + shape +
                                    "\" in its element");
    return found->rectangle();
}

}  // namespace

UIFoldingPanel::UIFoldingPanel(std::shared_ptr<platform::display::DisplayObjectContainer> clip,
                               std::shared_ptr<KeyframeElement> element)
    : _clip(std::move(clip)), _element(std::move(element)) {
    const auto item = _element ? _element->libraryItem() : nullptr;
    _min = rectangleOf(item, "folding_min", _clip->name());
    _max = rectangleOf(item, "folding_max", _clip->name());
    if (DisplayObject* background = _clip->getChildByName("folding_bg"))
        _background = background->sharedSelf();
    // Matches the initial folded flag of true, so a first setFolded(true) rightly has nothing to
    // do.
    _size = _min;
    auto mask = std::make_shared<platform::display::Quad>(_size.width, _size.height);
    mask->setPosition(_size.x, _size.y);
    _clip->setMask(mask);
}

UIFoldingPanel::~UIFoldingPanel() {
    stopTween();
}

void UIFoldingPanel::declareUIMembers(UIMemberTable& table) const {
    table.uiEvent("onFolded", &UIFoldingPanel::onFolded);
}

const KeyframeClipItemType& UIFoldingPanel::uiType() const {
    return KeyframeClipItemType::FOLDING_PANEL;
}

void UIFoldingPanel::setFolded(bool value) {
    // After destroy the clip is null, and a change is neither stored nor reported.
    if (value == _folded || !_clip) return;
    _folded = value;
    _onFolded.dispatch(this);
    stopTween();
    const auto watch = _alive.watch();
    _tween = std::make_shared<platform::display::Tween>(FOLD_TIME, platform::display::Transitions::LINEAR);
    // The glide starts from the width shown now. With widths of 100 and 300, folding again at 200
    // runs from 200 to 100 and still takes the full 0.25 seconds.
    _tween->animate([this, watch] { return watch ? static_cast<double>(_size.width) : 0.0; },
                    [this, watch](double width) {
                        if (watch) _size.width = static_cast<float>(width);
                    },
                    _folded ? _min.width : _max.width);
    _tween->setOnUpdate(_alive.guard([this] { showSize(); }));
    TweenAnimationUtils::juggler().add(_tween);
}

void UIFoldingPanel::showSize() {
    // Only the width glides: the height, like the mask's position, stays that of the folded
    // rectangle.
    _size.height = _min.height;
    if (_background) {
        _background->setWidth(_size.width);
        _background->setHeight(_size.height);
    }
    if (!_clip) return;
    // The mask is a new quad of the current size on each update, and replaces the one before.
    auto mask = std::make_shared<platform::display::Quad>(_size.width, _size.height);
    mask->setPosition(_size.x, _size.y);
    _clip->setMask(mask);
}

void UIFoldingPanel::stopTween() {
    // The juggler shares ownership of the tween, so resetting the pointer alone would leave it
    // running.
    if (_tween) TweenAnimationUtils::killTween(_tween);
    _tween.reset();
}

std::string UIFoldingPanel::name() const {
    return _clip ? _clip->name() : std::string();
}

DisplayObject* UIFoldingPanel::displayObject() const {
    return _clip.get();
}

void UIFoldingPanel::destroy() {
    // The glide must end first, as its updates resize the background and set the clip's mask.
    stopTween();
    if (_background) _background->dispose();
    _background.reset();
    _clip.reset();
    _element.reset();
    _onFolded.removeAll();
}

}  // namespace game::keyframeData
