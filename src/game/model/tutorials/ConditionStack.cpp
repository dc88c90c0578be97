/*
 * Runs either a zoom lesson, which hears only the zoom signal, or a room search, which hears
 * room-ready and found items. In a search, room-ready stores the room and chooses the target; each
 * counted find then lowers the count and chooses again from the room's current list. Both ways end
 * in completeCondition, which drops the connections through stopListening.
 */
#include "game/model/tutorials/ConditionStack.h"

#include "game/asset/common/tutorials/ConditionStackAsset.h"
#include "game/model/room/IPlayRoomItemInfo.h"
#include "game/model/room/OpenedRoom.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/item/PlayRoomItemInfo.h"
#include "game/model/targetRequest/DisplayTargetConditionParams.h"
#include "game/model/tutorials/TutorialEvent.h"
#include "game/notify/NtfConditionUpdate.h"
#include "game/notify/NtfPlayRoomItemFound.h"
#include "game/notify/NtfPlayRoomReady.h"
#include "game/notify/NtfRoomItemNameFilter.h"
#include "game/notify/NtfTutorZoomed.h"
#include "game/utils/FillIfMapped.h"

namespace game {

// The record is copied to the base, not moved, because the index is read from it next.
ConditionStack::ConditionStack(std::shared_ptr<ConditionStackAsset> condition,
                               std::shared_ptr<HighliteAsset> highlight)
    : ConditionBase(condition, std::move(highlight)),
      _index(condition->index()),
      _count(static_cast<int>(items().size())) {}

void ConditionStack::inject(platform::mvc::Injector& in) {
    in.fill(_ntfUpdate, _ntfNameFilter);
    const std::string& event = tutorEventType();
    if (TutorialEvent::isZoom(event)) {
        _zoomed = in.getInstance<NtfTutorZoomed>()->add([this](int direction) { onZoomed(direction); });
        return;
    }
    std::shared_ptr<OpenedRoom> opened;
    fillIfMapped(in, opened);
    // A room that is already open is handled at once. With no ids this is skipped, since
    // onRoomReady would complete the condition on the spot.
    if (opened && opened->info() && _count > 0) onRoomReady(opened->info());
    // The name filter dispatched by onRoomReady can lead to completion or disposal; connecting
    // after that would undo what stopListening has just dropped.
    if (completed() || disposed()) return;
    _roomReady = in.getInstance<NtfPlayRoomReady>()->add(
        [this](const std::shared_ptr<PlayRoomInfo>& room) { onRoomReady(room); });
    _itemFound = in.getInstance<NtfPlayRoomItemFound>()->add(
        [this](const std::shared_ptr<IPlayRoomItemInfo>&) { onItemFound(); });
}

void ConditionStack::stopListening() {
    _roomReady.reset();
    _itemFound.reset();
    _zoomed.reset();
    // After a plain completion the target and room stay readable; only disposal lets them go.
    if (disposed()) {
        _target.reset();
        _room.reset();
    }
}

void ConditionStack::onZoomed(int direction) {
    if (direction == (tutorEventType() == TutorialEvent::TUTOR_ZOOM ? 1 : -1)) completeCondition();
}

void ConditionStack::onRoomReady(const std::shared_ptr<PlayRoomInfo>& room) {
    if (_count <= 0) {
        completeCondition();
        return;
    }
    _room = room;
    takeTarget();
    if (_target) _ntfNameFilter->dispatch(_target);
}

void ConditionStack::takeTarget() {
    _targets.clear();
    _target.reset();
    if (!_room || _index < 0) return;
    const auto available = _room->availableItems();
    // Index 2 needs at least three available items; with two there is no target.
    if (static_cast<size_t>(_index) >= available.size()) return;
    _target = available[static_cast<size_t>(_index)];
    // The test keeps its own pointer, so parameters handed out earlier still match their item
    // after _target moves on.
    const std::shared_ptr<IPlayRoomItemInfo> target = _target;
    _targets.push_back(std::make_shared<DisplayTargetConditionParams>(
        target, [target](const DisplayTargetCandidate& candidate) {
            const auto* const* info = std::get_if<const IPlayRoomItemInfo*>(&candidate);
            return info && *info && (*info)->name() == target->name() &&
                   (*info)->inStack() == target->inStack();
        }));
}

void ConditionStack::onItemFound() {
    if (_count <= 0) {
        completeCondition();
        return;
    }
    // A find without a target is not counted.
    if (!_target) return;
    // Three ids count 3, 2, 1, 0: the first two finds choose a new target and send an update, the
    // third completes.
    if (--_count <= 0) {
        completeCondition();
        return;
    }
    takeTarget();
    _ntfUpdate->dispatch(shared_from_this());
}

}  // namespace game
