#pragma once

#include <memory>

#include "game/model/playerRoom/DecorWindows.h"
#include "platform/mvc/Injector.h"

namespace game {

class WindowsList;

// The apartment's windows the decor controller opens: the comfort window in its
// full-comfort form, which waits in the queue until the player is in the apartment.
class PlayerRoomDecorWindows final : public DecorWindows {
public:
    void inject(platform::mvc::Injector& in);
    void openMaxComfort() override;

private:
    std::shared_ptr<WindowsList> _windows;
};

}  // namespace game
