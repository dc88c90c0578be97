#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class DisplayObjectContainer;
}

namespace game {

class UIImage;

// One slot of a collection card. It draws nothing itself: it drives the picture "item"
// and the count text of its slot panel. Its name is always "CollectionItemView", so that
// the first slot of a panel is found by name.
class CollectionItemView : public platform::display::Sprite {
public:
    static constexpr const char* NAME = "CollectionItemView";
    static constexpr const char* TYPE_ITEM = "item";
    static constexpr const char* TYPE_ACTIVATOR = "activator";
    static constexpr const char* TYPE_REWARD = "reward";

    struct Description {
        std::string type;
        std::string itemId;
        int32_t requestedCount = 0;
        std::string collectionType;
        std::string collectionId;
    };
    using CompleteSignal = platform::mvc::Signal<>;

    CollectionItemView(std::shared_ptr<platform::display::DisplayObjectContainer> panelContainer,
                       const Description& description);

    const std::shared_ptr<platform::display::DisplayObjectContainer>& panelContainer() const {
        return _panelContainer;
    }
    const std::string& itemId() const { return _description.itemId; }
    const std::string& type() const { return _description.type; }
    int32_t requestedCount() const { return _description.requestedCount; }
    const std::string& collectionType() const { return _description.collectionType; }
    const std::string& collectionId() const { return _description.collectionId; }
    // The panel's picture "item"; none when the panel has none.
    const std::shared_ptr<UIImage>& item() const { return _item; }
    // The slot's picture has loaded (or could not be had and shows the unknown item).
    CompleteSignal& completeSignal() { return _complete; }

private:
    std::shared_ptr<platform::display::DisplayObjectContainer> _panelContainer;
    const Description _description;
    std::shared_ptr<UIImage> _item;
    CompleteSignal _complete;
};

}  // namespace game
