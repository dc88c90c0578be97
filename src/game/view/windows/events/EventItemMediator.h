#pragma once

#include <memory>

#include "game/view/utils/UIControlMediator.h"
#include "platform/display/EventDispatcher.h"

namespace platform::display {
class TouchEvent;
}

namespace game {

class EventItemView;
class NtfBuyButtonClicked;

// Fills one item of the event window's row (its name and picture) and buys one unit when
// its picture is tapped: the store asks first, and the unit bought counts for the event.
// A touch that moves more than MAX_MOVES times is a drag, not a tap.
class EventItemMediator : public UIControlMediator {
public:
    static constexpr int MAX_MOVES = 4;

    void inject(platform::mvc::Injector& in);
    void destroy() override;

protected:
    void completed() override;

private:
    void onTouch(platform::display::TouchEvent& event);
    void buy();

    std::shared_ptr<EventItemView> _view;
    std::shared_ptr<platform::mvc::Injector> _injector;
    std::shared_ptr<NtfBuyButtonClicked> _buy;
    platform::display::DisplayObject* _image = nullptr;
    platform::display::ScopedEventListener _touch;
    bool _tap = false;
    int _moveCount = 0;
};

}  // namespace game
