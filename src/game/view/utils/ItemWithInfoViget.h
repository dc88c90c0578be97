#pragma once

#include <memory>

#include "game/utils/extensions/actor/IActor.h"
#include "platform/display/EventDispatcher.h"
#include "platform/mvc/Injector.h"

namespace platform::display {
class DisplayObject;
class TouchEvent;
}  // namespace platform::display

namespace game {

class AssetItem;
class NtfShowItemInfo;

// Makes a picture of an item open the item's information when tapped: a touch that
// moved more than MAX_MOVES times is a drag, not a tap. A chest of the player's own
// inventory (`itemFromDrop` false) opens with the kind "from_inv".
class ItemWithInfoViget : public IActor {
public:
    static constexpr int MAX_MOVES = 4;
    static constexpr const char* FROM_INVENTORY = "from_inv";

    ItemWithInfoViget(std::shared_ptr<AssetItem> asset,
                      std::shared_ptr<platform::display::DisplayObject> clip);

    void inject(platform::mvc::Injector& in);
    void register_() override;
    // Stops listening and disposes the picture.
    void remove() override;

    bool itemFromDrop = true;

private:
    void onTouch(platform::display::TouchEvent& event);

    std::shared_ptr<NtfShowItemInfo> _ntfShowItemInfo;
    std::shared_ptr<AssetItem> _asset;
    std::shared_ptr<platform::display::DisplayObject> _clip;
    bool _stationary = true;
    int _moveCount = 0;
    platform::display::ScopedEventListener _touch;
};

}  // namespace game
