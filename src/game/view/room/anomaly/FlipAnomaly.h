#pragma once

#include "game/view/room/anomaly/BaseAnomaly.h"
#include "platform/mvc/Signal.h"

namespace game {

class ApplicationView;
class NtfPlayRoomReady;

// The room is shown mirrored: once the room reports ready, its view port flips.
class FlipAnomaly final : public BaseAnomaly {
public:
    using BaseAnomaly::BaseAnomaly;

    void inject(platform::mvc::Injector& in) override;
    void register_() override;
    void remove() override;

private:
    void flip();

    std::shared_ptr<ApplicationView> _view;
    std::shared_ptr<NtfPlayRoomReady> _ntfRoomReady;
    platform::mvc::ScopedConnection _onReady;
};

}  // namespace game
