#pragma once

#include <memory>

#include "game/model/assets/keyframeData/keyframeClip/IKeyframeClipItemFactory.h"
#include "platform/mvc/Injector.h"

namespace game {

// Makes the items of the older UI-item layer: texts and nine-slice images of its own,
// the others over the child's display object, found by name and index among the
// container's children from the bottom. A child whose display object is missing or of
// the wrong kind yields no item, with a log line naming it.
class KeyframeClipItemFactory : public IKeyframeClipItemFactory {
public:
    void inject(platform::mvc::Injector& in);

    std::shared_ptr<UIItem> createItem(KeyframeClip& owner, const KeyframeClipItemType& itemType,
                                       const std::shared_ptr<KeyframeElement>& data,
                                       platform::display::DisplayObjectContainer& container,
                                       int indexToInsert) override;

private:
    std::shared_ptr<platform::mvc::Injector> _injector;
};

}  // namespace game
