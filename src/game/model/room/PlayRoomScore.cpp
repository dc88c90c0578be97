/*
 * Runs the clock of the room being played and reports its item counts. Time grows only through
 * advanceTime(), which the juggler calls once register_() has added this object, and it stands
 * still while the play is paused or frozen. Those two states are separate flags switched by four
 * notifications. The counts are computed on each call from the opened room, and in the pair mode
 * two items count as one.
 */
#include "game/model/room/PlayRoomScore.h"

#include <algorithm>

#include "game/asset/common/room/RoomSkillLevelAsset.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/buffs/Buffs.h"
#include "game/model/room/OpenedRoom.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/PlayRoomItemType.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/room/RoomController.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/social/FriendsController.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/notify/NtfPlayRoomFreezeTime.h"
#include "game/notify/NtfPlayRoomScorePaused.h"
#include "game/notify/NtfPlayRoomScoreResumed.h"
#include "game/notify/NtfPlayRoomUnFreezeTime.h"
#include "game/utils/FillIfMapped.h"
#include "game/utils/TweenAnimationUtils.h"
#include "platform/core/Value.h"
#include "platform/display/Juggler.h"

namespace game {

PlayRoomScore::~PlayRoomScore() = default;

void PlayRoomScore::inject(platform::mvc::Injector& in) {
    // The injector is kept for the later lookup in availableItems(), so it has to outlive this
    // object.
    _injector = &in;
    in.fill(_openedRoom, _ntfFreeze, _ntfUnFreeze, _ntfPaused, _ntfResumed);
    fillIfMapped(in, _buffs);
    fillIfMapped(in, _friends);
    fillIfMapped(in, _commonAssets);
    fillIfMapped(in, _audioPlayer);
}

void PlayRoomScore::register_() {
    // A second call would otherwise add the object to the juggler again and reset the score.
    if (_registered) return;
    _registered = true;
    const auto& info = _openedRoom->info();
    const auto level = info && info->roomProfile() ? info->roomProfile()->skillLevelAsset() : nullptr;
    // The score starts at the skill points of the level's row, or at 0 without a profile or row.
    _score = level ? level->skillPoints() : 0;
    // shared_from_this() requires that a shared_ptr already owns this object.
    if (auto* juggler = TweenAnimationUtils::currentJuggler()) juggler->add(shared_from_this());
    _onFreeze = _ntfFreeze->add([this] { freeze(); });
    _onUnFreeze = _ntfUnFreeze->add([this] { unfreeze(); });
    _onResumed = _ntfResumed->add([this] { resume(); });
    _onPaused = _ntfPaused->add([this] { pause(); });
}

void PlayRoomScore::remove() {
    _onFreeze.reset();
    _onUnFreeze.reset();
    _onResumed.reset();
    _onPaused.reset();
    if (auto* juggler = TweenAnimationUtils::currentJuggler()) juggler->remove(this);
    _registered = false;
}

void PlayRoomScore::advanceTime(double seconds) {
    if (_paused || _frozen) return;
    // The juggler passes seconds while the sum is in milliseconds: a step of 0.25 adds 250.
    _elapsedMs += seconds * 1000;
    announceDisplayedTime();
}

void PlayRoomScore::announceDisplayedTime() {
    _propertyChanged.dispatch(this, "displayedTime", platform::core::Value(displayedTime()));
}

int32_t PlayRoomScore::displayedTime() const {
    // An optional function may convert the time for display; without one the plain time is shown.
    return _displayedTime ? _displayedTime(time()) : time();
}

void PlayRoomScore::pause() {
    _paused = true;
    _pauseSignal.dispatch(true);
    muteLooped(true);
}

void PlayRoomScore::resume() {
    _paused = false;
    _pauseSignal.dispatch(false);
    muteLooped(false);
}

void PlayRoomScore::freeze() {
    _frozen = true;
    muteLooped(true);
}

void PlayRoomScore::unfreeze() {
    _frozen = false;
    muteLooped(false);
}

void PlayRoomScore::muteLooped(bool mute) {
    if (!_audioPlayer) return;
    // Unmuting takes the present volume of the effects channel, so a setting changed during the
    // silence is respected.
    _audioPlayer->setVolumeImmediately(mute ? 0 : _audioPlayer->getVolume(AudioChenals::EFFECTS),
                                       AudioChenals::LOOPED_SOUNDS);
}

bool PlayRoomScore::isPair() const {
    const auto& info = _openedRoom->info();
    return info && info->roomProfile() && &info->roomProfile()->gameMode() == &RoomGameModeType::PAIR;
}

int32_t PlayRoomScore::availableItems() const {
    // The controller is looked up at call time, so it may be mapped after inject() has run; until
    // then the count is 0.
    if (!_injector || !_injector->hasMapping<RoomController>()) return 0;
    const int32_t count = _injector->getInstance<RoomController>()->stackItemsCount();
    return isPair() ? count / 2 : count;
}

int32_t PlayRoomScore::maxItems() const {
    const auto& info = _openedRoom->info();
    // A level that leaves nothing (or less) to find still searches one item.
    return info && info->roomProfile() ? std::max(1, info->roomProfile()->numItemsToSearch()) : 0;
}

int32_t PlayRoomScore::collectedItems() const {
    const auto& info = _openedRoom->info();
    if (!info) return 0;
    // Items no longer visible count as found: of 12 items with 8 visible, 4 are found, which makes
    // 2 pairs in the pair mode.
    const auto found = static_cast<int32_t>(info->items().size() - info->visibleItems().size());
    return isPair() ? found / 2 : found;
}

}  // namespace game
