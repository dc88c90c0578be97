/*
 * Adds a repeating twist to the timed room: when the twist countdown runs out, the room is
 * suspended, and when the suspension is lifted the searched items change places. advanceTime
 * raises the suspend trigger and sends what suspend returns in a notification; the trigger's
 * signal then leads through onTriggerChanged to the position twist, which was built with swap as
 * its action. The trigger and the twist exist only after start, so code that can run earlier tests
 * for them.
 */
#include "game/model/room/roomMode/TwisterRoomController.h"

#include <algorithm>

#include "game/model/room/ISearchListPanel.h"
#include "game/model/room/OpenedRoom.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/PlayRoomScore.h"
#include "game/model/room/item/PlayRoomItemInfo.h"
#include "game/model/room/roomMode/PositionTwist.h"
#include "game/model/room/roomMode/RoomItemVariants.h"
#include "game/notify/NtfPlayRoomSuspended.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/utils/trigger/SuspendedTrigger.h"
#include "platform/core/Random.h"
#include "platform/display/Juggler.h"

namespace game {

namespace {

// An item is held while its own suspend trigger is set; this is separate from the trigger that
// suspends the room.
bool held(const DefaultRoomController::Item& item) {
    return item->suspendTrigger().triggerValue();
}

}  // namespace

TwisterRoomController::TwisterRoomController(std::shared_ptr<PlayRoomProfile> profile)
    : TimeModeRoomController(std::move(profile)) {}

TwisterRoomController::~TwisterRoomController() = default;

void TwisterRoomController::inject(platform::mvc::Injector& in) {
    TimeModeRoomController::inject(in);
    in.fill(_random, _ntfSuspended);
}

bool TwisterRoomController::suspended() const {
    return _suspendTrigger && _suspendTrigger->triggerValue();
}

// The base start comes first and may leave the countdown waiting for a dialog, but the trigger and
// the twist are set up either way.
void TwisterRoomController::start() {
    TimeModeRoomController::start();
    _suspendTrigger = std::make_unique<SuspendedTrigger>();
    _onTrigger = _suspendTrigger->triggerSignal().add([this](ITrigger*) { onTriggerChanged(); });
    _positionTwist = std::make_unique<PositionTwist>([this] { swap(); });
    // The twists count while a mode hint dialog holds the countdown back.
    if (auto* juggler = TweenAnimationUtils::currentJuggler())
        juggler->add(std::static_pointer_cast<TwisterRoomController>(shared_from_this()));
}

// The trigger's connection goes before the base is taken down, so a suspension lifted later no
// longer reaches swap.
void TwisterRoomController::remove() {
    _onTrigger.reset();
    TimeModeRoomController::remove();
}

void TwisterRoomController::advanceTime(double seconds) {
    // The base goes first because its tick may open the time-over window and pause the score. The
    // tests below then see that, and no twist starts behind the window.
    TimeModeRoomController::advanceTime(seconds);
    // A raised trigger stops the count, so a second twist can't begin before the first has been
    // released.
    if (ended() || !_suspendTrigger || _suspendTrigger->triggerValue()) return;
    const auto& play = score();
    if (!play || play->paused() || play->freezed()) return;
    _twistCountdown -= seconds;
    if (_twistCountdown > 0) return;
    _ntfSuspended->dispatch(_suspendTrigger->suspend(this));
}

// Runs on both edges of the trigger. Raised, it only hides the list; released, it twists before
// the list is shown again. The countdown restarts at the full 7 s, and whatever the last tick
// overran is dropped.
void TwisterRoomController::onTriggerChanged() {
    if (_suspendTrigger->triggerValue()) {
        showSearchList(false);
        return;
    }
    _positionTwist->letsDoTheTwist();
    _twistCountdown = TWIST_PERIOD;
    showSearchList(true);
}

void TwisterRoomController::showSearchList(bool value) {
    // The room screen maps its panel for as long as it shows.
    if (injector().hasMapping<ISearchListPanel>())
        injector().getInstance<ISearchListPanel>()->setSearchListVisible(value);
}

void TwisterRoomController::swap() {
    const auto& info = openedRoom()->info();
    if (!info) return;
    // A copy, because hiding and adding items below changes the queue while these loops still need
    // the items as they stood before the twist.
    const Items old = searchQueue();
    Items replacements;
    for (const auto& item : old) {
        if (!item->visible() || held(item)) continue;
        // All replacements are chosen before any item changes, so no choice depends on an earlier
        // swap in the same twist. With three visible items, one held and one without another
        // variant, a single replacement results: the held one stays, and the other two are hidden
        // below.
        if (auto replacement = RoomItemVariants::chooseOther(*info, *item, *_random))
            replacements.push_back(std::move(replacement));
    }
    for (const auto& replacement : replacements) info->changeVisibleItem(replacement);
    // Items outside the stack are taken out before the replacements come in; those in the stack
    // are hidden only afterwards. The stack is updated once, when both are done.
    for (const auto& item : old)
        if (!held(item) && !item->inStack()) {
            removeitem(item);
            item->setVisible(false);
        }
    addItems(replacements, [](const Item&) { return true; });
    // Hidden, they leave the search list and with it the queue.
    for (const auto& item : old)
        if (!held(item) && item->inStack()) item->setVisible(false);
    updateStack();
    _replacements = std::move(replacements);
}

}  // namespace game
