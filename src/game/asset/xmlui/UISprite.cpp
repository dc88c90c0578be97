/*
 * Keeps objects grouped by frame name and attaches them as children when their frame is current or
 * gets shown. Frames own their objects whether or not these are attached, so a hidden frame's
 * objects stay alive until dispose(). Bounds are the union of the children's bounds, with markers
 * left out.
 */
#include "game/asset/xmlui/UISprite.h"

#include <algorithm>

#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/xmlui/UIShape.h"
#include "platform/core/Error.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::Rect;

void UISprite::appendFrame(const std::optional<std::string>& frameName,
                           std::shared_ptr<DisplayObject> object) {
    if (!frameName) throw platform::core::Error("frameName can't be null");
    // Set before the comparison below, so the very first object is attached at once.
    if (!_currentFrame) _currentFrame = frameName;
    auto frame =
        std::find_if(_frames.begin(), _frames.end(), [&](const auto& f) { return f.first == *frameName; });
    if (frame == _frames.end()) {
        // New frames go to the end, so frameNames() lists them in the order they were first used.
        _frames.emplace_back(*frameName, std::vector<std::shared_ptr<DisplayObject>>{});
        frame = std::prev(_frames.end());
    }
    frame->second.push_back(object);
    if (*frameName == *_currentFrame) addChild(std::move(object));
}

void UISprite::showFrame(const std::string& frameName) {
    const auto frame =
        std::find_if(_frames.begin(), _frames.end(), [&](const auto& f) { return f.first == frameName; });
    // Returns before _currentFrame changes, so later appends still attach to the frame that was
    // current.
    if (frame == _frames.end() || frame->second.empty()) return;
    for (const auto& object : frame->second) addChild(object);
    _currentFrame = frameName;
}

std::vector<std::string> UISprite::frameNames() const {
    std::vector<std::string> names;
    for (const auto& frame : _frames) names.push_back(frame.first);
    return names;
}

void UISprite::setUIMask(std::shared_ptr<DisplayObject> mask) {
    if (mask == this->mask()) return;
    setMask(std::move(mask));
}

Rect UISprite::getBounds(const DisplayObject* targetSpace) {
    // Tells "nothing measured yet" from a real rectangle; starting from the zero Rect would always
    // pull the origin into the union.
    bool any = false;
    Rect result;
    for (const auto& child : children()) {
        if (dynamic_cast<const UIShape*>(child.get())) continue;
        const Rect bounds = child->getBounds(targetSpace);
        if (!any) {
            result = bounds;
            any = true;
            continue;
        }
        const float left = std::min(result.x, bounds.x);
        const float top = std::min(result.y, bounds.y);
        const float right = std::max(result.x + result.width, bounds.x + bounds.width);
        const float bottom = std::max(result.y + result.height, bounds.y + bounds.height);
        // Joining {0, 0, 10, 10} and {5, -5, 10, 10} gives {0, -5, 15, 15}.
        result = Rect{left, top, right - left, bottom - top};
    }
    if (any) return result;
    // Reached with no children or with markers alone.
    return DisplayObjectContainer::getBounds(targetSpace);
}

void UISprite::dispose() {
    // Has to precede the base dispose, which then finds no children to dispose.
    removeChildren(0, -1, false);
    _frames.clear();
    DisplayObjectContainer::dispose();
}

bool UISprite::activeTarget() const {
    for (int i = 0; i < numChildren(); ++i)
        if (dynamic_cast<const AnimatedWindowView*>(getChildAt(i).get())) return true;
    return false;
}

}  // namespace game
