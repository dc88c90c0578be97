/*
 * Finds the numbered lamps of an optional panel once, then lights as many as the count says. The
 * setters announce their change to listeners such as the mediator.
 */
#include "game/view/room/panels/LinearIndicatorView.h"

#include <string>
#include <utility>

#include "platform/display/DisplayObjectContainer.h"

namespace game {

LinearIndicatorView::LinearIndicatorView(uint32_t indicateCount,
                                         std::vector<platform::display::Point> positions,
                                         std::shared_ptr<platform::display::DisplayObjectContainer> panel)
    : _indicateCount(indicateCount), _positions(std::move(positions)), _panel(std::move(panel)) {
    if (!_panel) return;
    // Numbering starts at 1 and ends at the first gap: with lamps 1, 2 and 4 only two are used.
    // The collected pointers do not own the lamps.
    for (int number = 1;; ++number) {
        auto* lamp = dynamic_cast<platform::display::DisplayObjectContainer*>(
            _panel->getChildByName(LAMP_PREFIX + std::to_string(number)));
        if (!lamp) break;
        _lamps.push_back(lamp);
    }
}

void LinearIndicatorView::setIndicateCount(uint32_t count) {
    _indicateCount = count;
    // A count of 3 shows the active part of the first three lamps and hides the rest; a count
    // above the number of lamps lights them all.
    for (size_t i = 0; i < _lamps.size(); ++i)
        if (auto* active = _lamps[i]->getChildByName(ACTIVE)) active->setVisible(i < count);
    // Sent after the field is stored, since listeners read the new count back from the view.
    _propertyChanged.dispatch(this, "indicateCount", platform::core::Value(static_cast<double>(count)));
}

void LinearIndicatorView::setPositions(std::vector<platform::display::Point> positions) {
    _positions = std::move(positions);
    // The value carries only the number of positions; the points themselves come from the getter.
    _propertyChanged.dispatch(this, "positions",
                              platform::core::Value(static_cast<double>(_positions.size())));
}

}  // namespace game
