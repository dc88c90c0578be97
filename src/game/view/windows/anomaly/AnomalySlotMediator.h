#pragma once

#include <memory>
#include <string>

#include "game/view/utils/UIControlMediator.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/EventDispatcher.h"

namespace platform::display {
class TouchEvent;
}

namespace game {

class AnomalySlotView;
class ItemsController;
class WindowsList;

// Fills one slot of the select panel: the anomaly's picture and name, the picture of the
// item that summons it and how many of it the player owns (as counted now). An anomaly
// that the room's mode does not allow is greyed; its tap says why in the info window. A
// tap on any other slot chooses its anomaly in the anomaly window on top and switches
// that window to the summon panel.
class AnomalySlotMediator : public UIControlMediator {
public:
    // The grey over an anomaly that cannot be chosen, row by row.
    static constexpr platform::display::ColorMatrixFilter::Matrix4x5 GREY_MATRIX{
        0.23f, 0.33f, 0.23f, 0, 0, 0.23f, 0.33f, 0.23f, 0, 0, 0.33f, 0.33f, 0.33f, 0, 0, 0, 0, 0, 0.8f, 0};

    void inject(platform::mvc::Injector& in);
    void destroy() override;

    // Whether the room's current mode allows the slot's anomaly.
    bool available() const;

protected:
    void completed() override;

private:
    void onTouch(platform::display::TouchEvent& event);

    std::shared_ptr<AnomalySlotView> _view;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<WindowsList> _windows;
    std::shared_ptr<platform::display::ColorMatrixFilter> _grey;
    platform::display::ScopedEventListener _touch;
};

}  // namespace game
