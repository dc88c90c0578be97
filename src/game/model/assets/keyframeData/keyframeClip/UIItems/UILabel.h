#pragma once

#include <memory>
#include <string>

#include "game/model/assets/keyframeData/keyframeClip/UIItems/KeyframeUIItem.h"

namespace platform::display {
class DisplayObjectContainer;
}

namespace game::keyframeData {

class UITextField;

// A text over a child container of a keyframe movie: the container's text field "text",
// emptied at first. A container without that field fails the clip.
class UILabel : public KeyframeUIItem {
public:
    explicit UILabel(std::shared_ptr<platform::display::DisplayObjectContainer> container);

    const KeyframeClipItemType& uiType() const override;
    std::string text() const;
    void setText(const std::string& value);
    const std::shared_ptr<UITextField>& textField() const { return _field; }

    std::string name() const override;
    platform::display::DisplayObject* displayObject() const override;
    // Disposes the container and its field, and drops both.
    void destroy() override;

private:
    std::shared_ptr<platform::display::DisplayObjectContainer> _container;
    std::shared_ptr<UITextField> _field;
};

}  // namespace game::keyframeData
