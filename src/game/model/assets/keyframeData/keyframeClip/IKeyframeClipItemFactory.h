#pragma once

#include <memory>

namespace platform::display {
class DisplayObjectContainer;
}

namespace game {

class KeyframeClip;
class KeyframeClipItemType;
class KeyframeElement;
class UIItem;

// Makes the UI item of one child of a keyframe movie, by the child's kind.
class IKeyframeClipItemFactory {
public:
    virtual ~IKeyframeClipItemFactory() = default;
    // `container` holds the child; `indexToInsert` is the child's position in its
    // library item's list, where a child without a display object of its own goes.
    // None when the kind makes no item.
    virtual std::shared_ptr<UIItem> createItem(KeyframeClip& owner, const KeyframeClipItemType& itemType,
                                               const std::shared_ptr<KeyframeElement>& data,
                                               platform::display::DisplayObjectContainer& container,
                                               int indexToInsert) = 0;
};

}  // namespace game
