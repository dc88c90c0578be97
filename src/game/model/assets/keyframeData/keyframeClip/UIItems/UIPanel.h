#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/model/assets/keyframeData/keyframeClip/UIItems/KeyframeUIItem.h"
#include "platform/core/Value.h"
#include "platform/display/Geometry.h"

namespace platform::display {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform::display

namespace game {
class KeyframeClip;
class KeyframeElement;
}  // namespace game

namespace game::keyframeData {

class UIHorizontalAlign;
class UIVerticalAlign;

// A panel of the older UI-item layer: it has no display object of its own and works on
// its child clip, reaching the items and description elements of the clip's children
// through the keyframe clip that made it. Its element may name a background child
// ("ui_panel_background_skin") and its alignments on the screen
// ("ui_panel_vertical_align", "ui_panel_horizontal_align"). Child panels whose element
// has "ui_cut_on_resize" are hidden by cutPanel and shown again by resetPanel.
class UIPanel : public KeyframeUIItem {
public:
    UIPanel(std::shared_ptr<platform::display::DisplayObjectContainer> clip, KeyframeClip& owner,
            std::shared_ptr<KeyframeElement> element);

    // The item the owning clip made for a child display object (through the element the
    // clip maps to it, or to the clip a wrapper holds), or none.
    static std::shared_ptr<UIItem> itemOf(const KeyframeClip& owner, platform::display::DisplayObject& child);
    // The property of the child's element; none without an element or property.
    static std::optional<platform::core::Value> propertyOf(const KeyframeClip& owner,
                                                           platform::display::DisplayObject& child,
                                                           const std::string& key);

    const KeyframeClipItemType& uiType() const override;

    // Hides the child panels marked to be cut, and cuts every child panel, at any depth.
    void cutPanel();
    // Shows every child of the clip and resets every child panel.
    void resetPanel();
    // The clip then starts at the rectangle's width; none forgets the rectangle.
    void addLeftBoundaryObject(const std::optional<platform::display::Rect>& rectangle);
    // Stores the object's bounds in its own space (an empty rectangle for none).
    void addRightBoundaryObject(platform::display::DisplayObject* object);
    // Aligns the clip vertically on the screen's height, then horizontally on its width
    // less the right boundary's.
    void align(double screenWidth, double screenHeight);

    // The child named by the background skin, or null.
    platform::display::DisplayObject* background() const;
    virtual float width() const;
    virtual float height() const;
    const UIVerticalAlign& verticalAlign() const { return *_verticalAlign; }
    const UIHorizontalAlign& horizontalAlign() const { return *_horizontalAlign; }
    const std::optional<platform::display::Rect>& leftBoundary() const { return _leftBoundaryRect; }
    const platform::display::Rect& rightBoundary() const { return _rightBoundaryRect; }

    std::string name() const override { return _uiName; }
    platform::display::DisplayObject* displayObject() const override;
    const std::shared_ptr<platform::display::DisplayObjectContainer>& clip() const { return _clip; }
    // Disposes the clip and drops the references.
    void destroy() override;

protected:
    KeyframeClip* owner() const { return _owner; }
    const std::shared_ptr<KeyframeElement>& element() const { return _libraryItem; }
    const std::optional<std::string>& backgroundSkin() const { return _backgroundSkin; }

private:
    std::shared_ptr<platform::display::DisplayObjectContainer> _clip;
    KeyframeClip* _owner;
    std::shared_ptr<KeyframeElement> _libraryItem;
    std::string _uiName;
    std::optional<std::string> _backgroundSkin;
    const UIVerticalAlign* _verticalAlign;
    const UIHorizontalAlign* _horizontalAlign;
    std::optional<platform::display::Rect> _leftBoundaryRect;
    platform::display::Rect _rightBoundaryRect;
};

}  // namespace game::keyframeData
