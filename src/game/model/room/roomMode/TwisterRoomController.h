#pragma once

#include <memory>

#include "game/model/room/roomMode/TimeModeRoomController.h"
#include "platform/mvc/Signal.h"

namespace platform::core {
class Random;
}

namespace game {

class ITwister;
class NtfPlayRoomSuspended;
class SuspendedTrigger;

// The twister mode: after every 7 s of running play (neither paused nor frozen) the room
// is suspended while the screen darkens; at full dark every searched item moves to another
// of its variants, so the search list keeps its names while the items stand elsewhere.
// The search list is hidden while the room is suspended. An item held by someone else
// keeps its place; a name with no other variant leaves the search.
class TwisterRoomController : public TimeModeRoomController {
public:
    static constexpr double TWIST_PERIOD = 7;

    explicit TwisterRoomController(std::shared_ptr<PlayRoomProfile> profile);
    ~TwisterRoomController() override;

    void inject(platform::mvc::Injector& in) override;
    void remove() override;
    void advanceTime(double seconds) override;

    double twistCountdown() const { return _twistCountdown; }
    // True while a twist's darkening holds the room.
    bool suspended() const;
    // The variants the last twist moved the items to.
    const Items& replacements() const { return _replacements; }

protected:
    void start() override;

private:
    void onTriggerChanged();
    void swap();
    void showSearchList(bool value);

    std::shared_ptr<platform::core::Random> _random;
    std::shared_ptr<NtfPlayRoomSuspended> _ntfSuspended;
    double _twistCountdown = TWIST_PERIOD;
    std::unique_ptr<SuspendedTrigger> _suspendTrigger;
    std::unique_ptr<ITwister> _positionTwist;
    Items _replacements;
    platform::mvc::ScopedConnection _onTrigger;
};

}  // namespace game
