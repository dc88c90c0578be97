/*
 * Follows one collection and completes the task when it is collected. Completion can come from the
 * state found at registration or from a later notification, and both end in completeTask, which
 * acts only once. The ready notification only puts the task in work.
 */
#include "game/model/cases/quest/tasks/QuestTaskCollection.h"

#include "game/asset/common/cases/QuestTaskCollectionAsset.h"
#include "game/model/collections/Collections.h"
#include "game/notify/NtfCollectionCompleted.h"
#include "game/notify/NtfCollectionReady.h"
#include "platform/core/Error.h"

namespace game {

QuestTaskCollection::QuestTaskCollection(std::shared_ptr<QuestAsset> questAsset,
                                         std::shared_ptr<QuestTaskAsset> taskAsset)
    : QuestTaskBase(std::move(questAsset), taskAsset),
      _collectionAsset(std::dynamic_pointer_cast<QuestTaskCollectionAsset>(taskAsset)) {
    if (!_collectionAsset)
        throw platform::core::Error("QuestTaskCollection: the task " + taskAsset->id().value_or("") +
                                    " is not read as a collection task");
}

void QuestTaskCollection::inject(platform::mvc::Injector& in) {
    QuestTaskBase::inject(in);
    in.fill(_ntfCompleted, _ntfReady);
    // Optional: where the collections are not mapped, the check at registration is skipped and
    // only the notification can complete the task.
    if (in.hasMapping<Collections>()) in.fill(_collections);
}

void QuestTaskCollection::register_() {
    QuestTaskBase::register_();
    const std::string& id = _collectionAsset->collectionID();
    // Needs the base registration above, because completeTask does nothing without a record. It
    // catches a collection finished before this task was registered, for which no notification
    // would come.
    if (_collections && _collections->isCollected(id)) completeTask();
    _onCompleted = _ntfCompleted->add([this](const std::string& name) {
        // The notification carries the name of whichever collection was completed, so others are
        // filtered out here.
        if (name == _collectionAsset->collectionID()) completeTask();
    });
    _onReady = _ntfReady->add([this](const std::string& name) {
        if (name == _collectionAsset->collectionID()) setInWorkStatus(true);
    });
}

void QuestTaskCollection::remove() {
    _onCompleted.reset();
    _onReady.reset();
    QuestTaskBase::remove();
}

}  // namespace game
