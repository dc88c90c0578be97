/*
 * Completes a quest task when a purchase is reported for the exchange point its record names, and
 * copies that point's in-work status until then. Both notifications concern any exchange point, so
 * each handler first asks isMine. They are required here: inject fills them without testing for a
 * mapping, and register_ uses them directly.
 */
#include "game/model/cases/quest/tasks/QuestTaskSnetchen.h"

#include "game/asset/common/cases/QuestTaskSnetchenAsset.h"
#include "game/asset/common/snetchen/SnetchenAsset.h"
#include "game/notify/NtfSnetchenInWorkStatus.h"
#include "game/notify/NtfSnetchenItemPurchased.h"
#include "platform/core/Error.h"

namespace game {

QuestTaskSnetchen::QuestTaskSnetchen(std::shared_ptr<QuestAsset> questAsset,
                                     std::shared_ptr<QuestTaskAsset> taskAsset)
    : QuestTaskBase(std::move(questAsset), taskAsset),
      _snetchenAsset(std::dynamic_pointer_cast<QuestTaskSnetchenAsset>(taskAsset)) {
    if (!_snetchenAsset)
        throw platform::core::Error("QuestTaskSnetchen: the task " + taskAsset->id().value_or("") +
                                    " is not read as an exchange point task");
}

void QuestTaskSnetchen::inject(platform::mvc::Injector& in) {
    QuestTaskBase::inject(in);
    in.fill(_ntfInWork, _ntfPurchased);
}

bool QuestTaskSnetchen::isMine(const std::shared_ptr<SnetchenAsset>& snetchen) const {
    // Both names must be present before they are compared, so a record without a name never
    // matches a point without one.
    return snetchen && snetchen->char_() && _snetchenAsset->snetchenName() &&
           *snetchen->char_() == *_snetchenAsset->snetchenName();
}

void QuestTaskSnetchen::register_() {
    QuestTaskBase::register_();
    _onInWork = _ntfInWork->add([this](const std::shared_ptr<SnetchenAsset>& snetchen, bool value) {
        if (isMine(snetchen)) setInWorkStatus(value);
    });
    _onPurchased = _ntfPurchased->add([this](const std::shared_ptr<SnetchenAsset>& snetchen) {
        if (!isMine(snetchen)) return;
        completeTask();
        // The purchase itself ends the work; the task does not wait for an in-work notification to
        // say so.
        setInWorkStatus(false);
    });
}

void QuestTaskSnetchen::remove() {
    _onInWork.reset();
    _onPurchased.reset();
    QuestTaskBase::remove();
}

}  // namespace game
