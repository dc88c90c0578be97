#pragma once

#include <memory>
#include <string>

#include "game/model/assets/keyframeData/keyframeClip/UIItems/KeyframeUIItem.h"

namespace platform::controls {
class ScrollContainer;
}
namespace platform::display {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform::display

namespace game::keyframeData {

// A scrolling area of the older UI-item layer: a scroll container put into the child
// container, 430 × 320 whatever the scale; objects added to the item scroll inside it.
class UIScrollArea : public KeyframeUIItem {
public:
    static constexpr float WIDTH = 430;
    static constexpr float HEIGHT = 320;

    explicit UIScrollArea(std::shared_ptr<platform::display::DisplayObjectContainer> container);

    const KeyframeClipItemType& uiType() const override;
    void addChild(std::shared_ptr<platform::display::DisplayObject> object);
    const std::shared_ptr<platform::controls::ScrollContainer>& scrollContainer() const { return _scroll; }

    std::string name() const override;
    platform::display::DisplayObject* displayObject() const override;
    // The owner of the clip disposes the container and what it holds.
    void destroy() override {}

private:
    std::shared_ptr<platform::display::DisplayObjectContainer> _container;
    std::shared_ptr<platform::controls::ScrollContainer> _scroll;
};

}  // namespace game::keyframeData
