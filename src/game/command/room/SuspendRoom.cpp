/*
 * Runs a single tween that darkens and clears a sheet over the active screen, and lets the item
 * swap go on from the tween's repeat callback. The command keeps itself alive through its win
 * listener, so takeSheetAway, reached from the tween's end or from a win, both removes the sheet
 * and lets go of the command.
 */
#include "game/command/room/SuspendRoom.h"

#include <utility>

#include "game/model/ScreenSize.h"
#include "game/notify/NtfPlayRoomComplete.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/utils/trigger/Suspended.h"
#include "game/view/ApplicationView.h"
#include "game/view/screen/IApplicationScreen.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Transitions.h"
#include "platform/display/Tween.h"

namespace game {

void SuspendRoom::inject(platform::mvc::Injector& in) {
    in.fill(_view, _screenSize, _ntfRoomComplete);
}

void SuspendRoom::execute(const std::shared_ptr<Suspended>& suspended) {
    const auto& screen = _view->activeScreen();
    auto* root = screen ? dynamic_cast<platform::display::DisplayObjectContainer*>(&screen->screenViewRoot())
                        : nullptr;
    if (!root) {
        // Nothing to darken: the swap goes on at once.
        platform::core::Log::warning("room: no play screen to darken for the swap");
        // Without this release the swap would go on waiting, as no tween will run to do it.
        if (suspended) suspended->release();
        return;
    }
    // Held by its listener until the sheet has gone; the command lets go of the
    // notification, so that the two never hold each other.
    _onComplete = std::exchange(_ntfRoomComplete, nullptr)->add([self = shared_from_this()](const auto&) {
        self->end();
    });
    _sheet = std::make_shared<platform::display::Quad>(static_cast<float>(_screenSize->currentScreenWidth()),
                                                       static_cast<float>(_screenSize->currentScreenHeight()),
                                                       0x000000);
    _sheet->setAlpha(0);
    // Index 1 puts the sheet just above the first child; on an empty root the min gives 0, since 1
    // would be out of range.
    root->addChildAt(_sheet, std::min(1, root->numChildren()));
    _tween = std::make_shared<platform::display::Tween>(_sheet, FADE_SECONDS,
                                                        platform::display::Transitions::EASE_IN_OUT);
    _tween->animate("alpha", 1);
    // Two runs with reverse: alpha goes 0 to 1, waits, then 1 to 0. The repeat callback therefore
    // fires once, between them.
    _tween->setRepeatCount(2);
    _tween->setReverse(true);
    _tween->setRepeatDelay(DARK_SECONDS);
    _tween->setOnRepeat([suspended] {
        if (suspended) suspended->release();
    });
    // Held weakly because the command owns the tween. The locked pointer also keeps the command
    // alive while takeSheetAway drops the listener that held it.
    _tween->setOnComplete([weak = weak_from_this()] {
        if (const auto self = weak.lock()) self->takeSheetAway();
    });
    TweenAnimationUtils::juggler().add(_tween);
}

void SuspendRoom::end() {
    // The tween leaves the juggler first, so it cannot go on animating a disposed sheet.
    if (_tween) TweenAnimationUtils::juggler().remove(_tween.get());
    takeSheetAway();
}

void SuspendRoom::takeSheetAway() {
    _onComplete.reset();
    // A second call finds no sheet and does nothing.
    if (!_sheet) return;
    _sheet->setTouchable(false);
    _sheet->removeFromParent();
    _sheet->dispose();
    _sheet.reset();
}

}  // namespace game
