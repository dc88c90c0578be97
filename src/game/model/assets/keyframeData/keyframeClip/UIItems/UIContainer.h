#pragma once

#include <memory>
#include <string>

#include "game/model/assets/keyframeData/keyframeClip/UIItems/KeyframeUIItem.h"

namespace platform::display {
class DisplayObjectContainer;
}

namespace game {
class KeyframeClip;
class KeyframeElement;
}  // namespace game

namespace game::keyframeData {

// A named handle of a child clip, with its element and the clip that made it.
class UIContainer : public KeyframeUIItem {
public:
    UIContainer(std::shared_ptr<platform::display::DisplayObjectContainer> container,
                std::shared_ptr<KeyframeElement> element, KeyframeClip* owner);

    const KeyframeClipItemType& uiType() const override;
    const std::shared_ptr<platform::display::DisplayObjectContainer>& container() const { return _container; }
    const std::shared_ptr<KeyframeElement>& element() const { return _element; }
    KeyframeClip* owner() const { return _owner; }

    // The element's name.
    std::string name() const override { return _name; }
    platform::display::DisplayObject* displayObject() const override;
    // Drops the clip, the element and the owner.
    void destroy() override;

private:
    std::shared_ptr<platform::display::DisplayObjectContainer> _container;
    std::shared_ptr<KeyframeElement> _element;
    KeyframeClip* _owner;
    std::string _name;
};

}  // namespace game::keyframeData
