#pragma once

#include <memory>

#include "game/model/room/roomMode/TimeModeRoomController.h"

namespace game {

class NtfMiniGameComplited;
class NtfMiniGameReady;
class NtfPlayRoomStartAnimationComplete;

// The clock and the end of a mini-game, on the timed room's countdown, time warnings,
// time-over window and result window. The room being ready starts nothing and there are
// no items to search: the clock starts at the game's first "ready" (once no window waits
// to stay over the play room; else at the first interview end after which none does),
// and the game's first completion report ends the play as a success, whatever it says.
class DefaultMinigameController : public TimeModeRoomController {
public:
    explicit DefaultMinigameController(std::shared_ptr<PlayRoomProfile> profile);
    ~DefaultMinigameController() override;

    void inject(platform::mvc::Injector& in) override;
    void register_() override;
    void remove() override;

    void initItems() override {}
    void onRoomReady(const std::shared_ptr<PlayRoomInfo>&) override {}
    void onMinigameReady();
    // True once the clock has been started.
    bool started() const { return _started; }

protected:
    void start() override;

private:
    void onComplited(bool counts);

    std::shared_ptr<NtfMiniGameReady> _ntfReady;
    std::shared_ptr<NtfMiniGameComplited> _ntfComplited;
    std::shared_ptr<NtfPlayRoomStartAnimationComplete> _ntfStartAnimation;
    std::shared_ptr<NtfInterviewEnd> _ntfInterviewEnd;
    bool _started = false;
    platform::mvc::ScopedConnection _onReady;
    platform::mvc::ScopedConnection _onComplited;
    platform::mvc::ScopedConnection _onInterviewEnd;
};

}  // namespace game
