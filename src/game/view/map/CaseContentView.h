#pragma once

#include <memory>

#include "game/view/map/TownContentView.h"

namespace game {

// The city map's town: the scrollable content of the map screen. Over the town and its
// animation its root holds a pin a location (at half size) and the exchange points.
class CaseContentView : public TownContentView {
public:
    static constexpr float PIN_SCALE = 0.5f;

    CaseContentView();

    void setTownSnetchen(const std::shared_ptr<platform::display::DisplayObject>& layer);

    void dispose() override;

protected:
    std::shared_ptr<platform::display::DisplayObject> makePin(
        const std::shared_ptr<GameLocation>& location,
        const std::shared_ptr<platform::display::DisplayObject>& marker) override;

private:
    std::shared_ptr<platform::display::DisplayObject> _snetchen;
};

}  // namespace game
