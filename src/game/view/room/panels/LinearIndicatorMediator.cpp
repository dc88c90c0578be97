/*
 * Keeps a copy of the strip's count and positions, read once at the start and again at each change
 * signal.
 */
#include "game/view/room/panels/LinearIndicatorMediator.h"

#include <string>

#include "game/view/room/panels/LinearIndicatorView.h"
#include "platform/core/Error.h"

namespace game {

void LinearIndicatorMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view);
}

void LinearIndicatorMediator::initialize() {
    _count = _view->indicateCount();
    _positions = _view->positions();
    _changed = _view->propertyChangedSignal().add(
        [this](INotifyPropertyChanged*, const std::string& property, const platform::core::Value&) {
            // The names must match those the view dispatches. The signal's value is ignored and
            // the getter is read instead.
            if (property == "indicateCount")
                _count = _view->indicateCount();
            else if (property == "positions")
                _positions = _view->positions();
            else
                throw platform::core::Error("unknown property");
        });
}

void LinearIndicatorMediator::destroy() {
    // The connection goes first because its handler uses `_view`. The copied count and positions
    // remain.
    _changed.reset();
    _view.reset();
}

}  // namespace game
