/*
 * Treats a clip as a panel that can hide parts of itself, be aligned to a screen and have boundary
 * objects beside it. Its settings come from the properties of its element, while the items and
 * properties of its children are found through the owning KeyframeClip with itemOf and propertyOf.
 * cutPanel and resetPanel use these to walk nested panels. The owner is held by a bare pointer and
 * must outlive the panel's use of it; destroy clears it, after which the methods that need the
 * clip do nothing or give null or zero.
 */
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIPanel.h"

#include "game/asset/uiElements/CompositionSprite.h"
#include "game/model/assets/keyframeData/KeyframeElement.h"
#include "game/model/assets/keyframeData/keyframeClip/IKeyframeClipItemFactory.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClip.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClipItemType.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIAlign.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game::keyframeData {

using platform::display::DisplayObject;

namespace {

std::optional<std::string> textProperty(const KeyframeElement* element, const std::string& key) {
    if (!element) return std::nullopt;
    const auto properties = element->properties();
    const auto found = properties.find(key);
    if (found == properties.end()) return std::nullopt;
    return found->second.toText();
}

// The element the clip maps to the child; a wrapper that took a clip's place answers
// for the clip it was made over.
std::shared_ptr<KeyframeElement> elementOf(const KeyframeClip& owner, DisplayObject& child) {
    // The direct mapping is tried first, so a wrapper that the clip maps itself is not traced back
    // to its original.
    if (auto element = owner.getElement(&child)) return element;
    if (const auto* wrapper = dynamic_cast<const CompositionSprite*>(&child))
        return owner.getElement(wrapper->originalClip().get());
    return nullptr;
}

}  // namespace

UIPanel::UIPanel(std::shared_ptr<platform::display::DisplayObjectContainer> clip, KeyframeClip& owner,
                 std::shared_ptr<KeyframeElement> element)
    : _clip(std::move(clip)), _owner(&owner), _libraryItem(std::move(element)) {
    // The clip's name is used only when there is no element at all; an element without a name does
    // not fall back to it. The member is read because the parameter has been moved from.
    _uiName = _libraryItem ? _libraryItem->name().value_or("") : _clip->name();
    _backgroundSkin = textProperty(_libraryItem.get(), "ui_panel_background_skin");
    _verticalAlign =
        &UIVerticalAlign::parse(textProperty(_libraryItem.get(), "ui_panel_vertical_align").value_or(""));
    _horizontalAlign =
        &UIHorizontalAlign::parse(textProperty(_libraryItem.get(), "ui_panel_horizontal_align").value_or(""));
}

// Goes from child to element to the element's name, and by that name to the item; a child without
// an element gives null.
std::shared_ptr<UIItem> UIPanel::itemOf(const KeyframeClip& owner, DisplayObject& child) {
    const auto element = elementOf(owner, child);
    if (!element) return nullptr;
    return owner.getUIItem(element->name().value_or(""));
}

// No value means that the child has no element or the element lacks the key, so callers can tell a
// missing property from one set to false.
std::optional<platform::core::Value> UIPanel::propertyOf(const KeyframeClip& owner, DisplayObject& child,
                                                         const std::string& key) {
    const auto element = elementOf(owner, child);
    if (!element) return std::nullopt;
    const auto properties = element->properties();
    const auto found = properties.find(key);
    if (found == properties.end()) return std::nullopt;
    return found->second;
}

const KeyframeClipItemType& UIPanel::uiType() const {
    return KeyframeClipItemType::PANEL;
}

// Hides the child panels whose "ui_cut_on_resize" is true and goes on into each child panel,
// hidden or not, so nested panels are marked as well. Children that are not panels stay as they
// are. Nothing is shown again here: a panel cut earlier stays hidden until resetPanel.
void UIPanel::cutPanel() {
    if (!_clip || !_owner) return;
    for (int i = 0; i < _clip->numChildren(); ++i) {
        const auto child = _clip->getChildAt(i);
        auto* panel = dynamic_cast<UIPanel*>(itemOf(*_owner, *child).get());
        if (!panel) continue;
        const auto cut = propertyOf(*_owner, *child, "ui_cut_on_resize");
        if (cut && cut->toBoolean()) child->setVisible(false);
        panel->cutPanel();
    }
}

void UIPanel::resetPanel() {
    if (!_clip || !_owner) return;
    for (int i = 0; i < _clip->numChildren(); ++i) {
        const auto child = _clip->getChildAt(i);
        // Applies to each child, not only to those cutPanel hid, so a child hidden for another
        // reason is shown too.
        child->setVisible(true);
        if (auto* panel = dynamic_cast<UIPanel*>(itemOf(*_owner, *child).get())) panel->resetPanel();
    }
}

void UIPanel::addLeftBoundaryObject(const std::optional<platform::display::Rect>& rectangle) {
    _leftBoundaryRect = rectangle;
    // Moves the clip at once, to x 80 for a rectangle 80 wide; with no rectangle the clip keeps
    // the x it has.
    if (rectangle && _clip) _clip->setX(rectangle->width);
}

// Only measures the object, in its own coordinates; the width takes effect at the next align. Null
// empties the rectangle, which gives the full screen width back.
void UIPanel::addRightBoundaryObject(DisplayObject* object) {
    _rightBoundaryRect = object ? object->getBounds(object) : platform::display::Rect{};
}

void UIPanel::align(double screenWidth, double screenHeight) {
    if (!_clip) return;
    _verticalAlign->apply(*_clip, screenHeight);
    // With a screen 1000 wide and a right boundary object 120 wide, the panel is aligned within
    // 880.
    _horizontalAlign->apply(*_clip, screenWidth - _rightBoundaryRect.width);
}

// Looked up by name at each call, so the result follows changes among the clip's children; null
// without the skin property.
DisplayObject* UIPanel::background() const {
    if (!_clip || !_backgroundSkin) return nullptr;
    return _clip->getChildByName(*_backgroundSkin);
}

float UIPanel::width() const {
    return _clip ? _clip->width() : 0;
}

float UIPanel::height() const {
    return _clip ? _clip->height() : 0;
}

DisplayObject* UIPanel::displayObject() const {
    return _clip.get();
}

void UIPanel::destroy() {
    // The clip is disposed while still held, and only then are the pointers dropped that the other
    // methods check.
    if (_clip) _clip->dispose();
    _clip.reset();
    _owner = nullptr;
    _libraryItem.reset();
}

}  // namespace game::keyframeData
