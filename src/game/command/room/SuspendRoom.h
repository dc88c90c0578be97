#pragma once

#include <memory>

#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class Quad;
class Tween;
}  // namespace platform::display

namespace game {

class ApplicationView;
class NtfPlayRoomComplete;
class ScreenSize;
class Suspended;

// Darkens the play screen for a moment while the room swaps its items: a black sheet the
// size of the screen, catching touches, goes in above the screen's first child, fades in
// over 0.5 s, stays dark 0.5 s and clears over 0.5 s; the suspension is released when it
// is fully dark. A win while the sheet is up takes it away at once.
class SuspendRoom : public std::enable_shared_from_this<SuspendRoom> {
public:
    static constexpr double FADE_SECONDS = 0.5;
    static constexpr double DARK_SECONDS = 0.5;

    void inject(platform::mvc::Injector& in);
    void execute(const std::shared_ptr<Suspended>& suspended);

private:
    // A win: the darkening stops at once.
    void end();
    void takeSheetAway();

    std::shared_ptr<ApplicationView> _view;
    std::shared_ptr<ScreenSize> _screenSize;
    std::shared_ptr<NtfPlayRoomComplete> _ntfRoomComplete;
    std::shared_ptr<platform::display::Quad> _sheet;
    std::shared_ptr<platform::display::Tween> _tween;
    platform::mvc::ScopedConnection _onComplete;
};

}  // namespace game
