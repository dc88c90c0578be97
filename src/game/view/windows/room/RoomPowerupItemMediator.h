#pragma once

#include <memory>

#include "game/view/utils/UIControlMediator.h"
#include "platform/display/EventDispatcher.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class TouchEvent;
}

namespace game {

class ItemsController;
class NtfInventoryItemAssetAdded;
class RoomPowerupItemView;
class WindowsList;

// Fills one power-up of the enter window: its picture and the number the player owns,
// kept current as items come in; a touch that ends on it opens the buy power-ups window
// for it.
class RoomPowerupItemMediator : public UIControlMediator {
public:
    void inject(platform::mvc::Injector& in);
    void destroy() override;

protected:
    void completed() override;

private:
    void showCount();
    void onTouch(platform::display::TouchEvent& event);

    std::shared_ptr<RoomPowerupItemView> _view;
    std::shared_ptr<NtfInventoryItemAssetAdded> _ntfAdded;
    std::shared_ptr<WindowsList> _windows;
    std::shared_ptr<ItemsController> _items;
    platform::mvc::ScopedConnection _added;
    platform::display::ScopedEventListener _touch;
};

}  // namespace game
