#pragma once

#include <memory>

#include "game/model/assets/keyframeData/keyframeClip/IKeyframeClipItemFactory.h"
#include "platform/mvc/Injector.h"

namespace game {

class KeyframeViewParts;

// Makes the items of the older UI-item layer: texts and nine-slice images of its own,
// the others over the child's display object, found by name and index among the
// container's children from the bottom: buttons, labels, icons, images, containers, panels,
// scroll areas, list boxes and progress bars. A child whose display object is missing or of
// the wrong kind yields no item, with a log line naming it.
class KeyframeClipItemFactory : public IKeyframeClipItemFactory {
public:
    void inject(platform::mvc::Injector& in);

    std::shared_ptr<UIItem> createItem(KeyframeClip& owner, const KeyframeClipItemType& itemType,
                                       const std::shared_ptr<KeyframeElement>& data,
                                       platform::display::DisplayObjectContainer& container,
                                       int indexToInsert) override;

private:
    // What the list boxes and radial progress bars take from the view.
    std::shared_ptr<const KeyframeViewParts> viewParts() const;

    std::shared_ptr<platform::mvc::Injector> _injector;
};

}  // namespace game
