/*
 * Completes a quest task when a matching research leaves its slot, and switches the in-work status
 * as matching rooms open and close. The notifications are fetched by inject, subscribed to by
 * register_ and let go by remove, so inject has to run first. Each handler compares what the
 * notification carries with the task's own record before it changes anything.
 */
#include "game/model/cases/quest/tasks/QuestTaskResearch.h"

#include "game/asset/common/cases/QuestTaskResearchAsset.h"
#include "game/model/research/CraftItem.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/notify/NtfCraftRemoved.h"
#include "game/notify/NtfNotHOGRoomClosed.h"
#include "game/notify/NtfNotHOGRoomOpened.h"
#include "game/utils/FillIfMapped.h"
#include "platform/core/Error.h"

namespace game {

QuestTaskResearch::QuestTaskResearch(std::shared_ptr<QuestAsset> questAsset,
                                     std::shared_ptr<QuestTaskAsset> taskAsset)
    : QuestTaskBase(std::move(questAsset), taskAsset),
      _researchAsset(std::dynamic_pointer_cast<QuestTaskResearchAsset>(taskAsset)) {
    // The cast gives null for a record of another class. Failing here lets the handlers use the
    // record without a check.
    if (!_researchAsset)
        throw platform::core::Error("QuestTaskResearch: the task " + taskAsset->id().value_or("") +
                                    " is not read as a research task");
}

void QuestTaskResearch::inject(platform::mvc::Injector& in) {
    QuestTaskBase::inject(in);
    // Contexts without the laboratories leave the task waiting.
    fillIfMapped(in, _ntfCraftRemoved);
    fillIfMapped(in, _ntfRoomOpened);
    fillIfMapped(in, _ntfRoomClosed);
}

bool QuestTaskResearch::isMyRoom(const std::shared_ptr<PlayRoomProfile>& room) const {
    return room && _researchAsset->isValidRoom(room->roomName());
}

void QuestTaskResearch::onCraftRemoved(const std::shared_ptr<CraftItem>& research) {
    // A record without a target matches no research, so the handler leaves such a task as it is.
    if (!research || !_researchAsset->target() || research->id() != *_researchAsset->target()) return;
    completeTask();
    _onCraftRemoved.reset();
    // The room subscriptions go too, otherwise a later opening of the room would put the finished
    // task back in work.
    _onRoomOpened.reset();
    _onRoomClosed.reset();
}

void QuestTaskResearch::register_() {
    QuestTaskBase::register_();
    if (questTaskCompleteStatus()) return;
    // Each notification is tested on its own, as any of them may be null in a context that does
    // not map it.
    if (_ntfCraftRemoved)
        _onCraftRemoved = _ntfCraftRemoved->add(
            [this](const std::shared_ptr<CraftItem>& research) { onCraftRemoved(research); });
    if (_ntfRoomOpened)
        _onRoomOpened = _ntfRoomOpened->add([this](const std::shared_ptr<PlayRoomProfile>& room) {
            if (isMyRoom(room)) setInWorkStatus(true);
        });
    if (_ntfRoomClosed)
        _onRoomClosed = _ntfRoomClosed->add([this](const std::shared_ptr<PlayRoomProfile>& room) {
            if (isMyRoom(room)) setInWorkStatus(false);
        });
}

void QuestTaskResearch::remove() {
    _onCraftRemoved.reset();
    _onRoomOpened.reset();
    _onRoomClosed.reset();
    QuestTaskBase::remove();
}

}  // namespace game
