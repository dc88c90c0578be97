/*
 * Wraps one display object as a UI item, sharing its ownership and reading its name afresh on each
 * call.
 */
#pragma once

#include <memory>
#include <string>

#include "game/model/assets/keyframeData/keyframeClip/UIItems/KeyframeUIItem.h"
#include "platform/display/DisplayObject.h"

namespace game::keyframeData {

// Any display child of a keyframe movie, reached by its name.
class UIStaticImage : public KeyframeUIItem {
public:
    // The child must not be null, since name reads through it unchecked.
    explicit UIStaticImage(std::shared_ptr<platform::display::DisplayObject> child)
        : _child(std::move(child)) {}

    const KeyframeClipItemType& uiType() const override;
    std::string name() const override { return _child->name(); }
    platform::display::DisplayObject* displayObject() const override { return _child.get(); }
    // The child stays held until the item itself goes.
    void destroy() override {}

private:
    std::shared_ptr<platform::display::DisplayObject> _child;
};

}  // namespace game::keyframeData
