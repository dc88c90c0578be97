#pragma once

#include <functional>
#include <memory>

#include "platform/display/Sprite.h"

namespace platform::display {
class DisplayObjectContainer;
}

namespace game {

// The apartment's decor layer: the screen clip's "decor" panel, with a placement panel
// per piece named after it and "coffee_placement", and what to run once every placed
// thing is ready.
class PlayerRoomDecorView : public platform::display::Sprite {
public:
    static constexpr const char* COFFEE_PLACEMENT = "coffee_placement";

    PlayerRoomDecorView(std::shared_ptr<platform::display::DisplayObjectContainer> decorPanel,
                        std::function<void()> onComplete);
    ~PlayerRoomDecorView() override;

    const std::shared_ptr<platform::display::DisplayObjectContainer>& decorPanel() const {
        return _decorPanel;
    }
    // Runs the screen's callback.
    void complete();

private:
    std::shared_ptr<platform::display::DisplayObjectContainer> _decorPanel;
    std::function<void()> _onComplete;
};

}  // namespace game
