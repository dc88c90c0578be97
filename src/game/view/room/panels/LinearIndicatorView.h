#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/model/binding/INotifyPropertyChanged.h"
#include "platform/display/Geometry.h"
#include "platform/display/Sprite.h"

namespace platform::display {
class DisplayObjectContainer;
}

namespace game {

// A strip of lamps on a panel: the panel's children "powerUpIndicator_1",
// "powerUpIndicator_2", ... up to the first name missing, each lit (its child "active"
// shown) while its place is below the count. Making the strip leaves the lamps as they
// are; setting the count lights them. The positions are kept for the strip's owner.
// Each change is announced as "indicateCount" or "positions".
class LinearIndicatorView : public platform::display::Sprite, public INotifyPropertyChanged {
public:
    static constexpr const char* LAMP_PREFIX = "powerUpIndicator_";
    static constexpr const char* ACTIVE = "active";

    LinearIndicatorView(uint32_t indicateCount, std::vector<platform::display::Point> positions,
                        std::shared_ptr<platform::display::DisplayObjectContainer> panel);

    uint32_t indicateCount() const { return _indicateCount; }
    void setIndicateCount(uint32_t count);
    const std::vector<platform::display::Point>& positions() const { return _positions; }
    void setPositions(std::vector<platform::display::Point> positions);
    const std::vector<platform::display::DisplayObjectContainer*>& lamps() const { return _lamps; }

    PropertyChangedSignal& propertyChangedSignal() override { return _propertyChanged; }

private:
    uint32_t _indicateCount;
    std::vector<platform::display::Point> _positions;
    std::shared_ptr<platform::display::DisplayObjectContainer> _panel;
    std::vector<platform::display::DisplayObjectContainer*> _lamps;
    PropertyChangedSignal _propertyChanged;
};

}  // namespace game
