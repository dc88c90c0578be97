#pragma once

#include <memory>
#include <string>

#include "game/model/cases/quest/tasks/QuestTaskBase.h"

namespace game {

class Collections;
class NtfCollectionCompleted;
class NtfCollectionReady;
class QuestTaskCollectionAsset;

// "collection": done when its collection is collected, at registration already when the
// player collected it before. In work from the opening of the collections window on it.
class QuestTaskCollection final : public QuestTaskBase {
public:
    QuestTaskCollection(std::shared_ptr<QuestAsset> questAsset, std::shared_ptr<QuestTaskAsset> taskAsset);

    void inject(platform::mvc::Injector& in) override;
    void register_() override;
    void remove() override;
    // The collections window and the mini-game lead there themselves.
    void openTask() override {}

private:
    std::shared_ptr<QuestTaskCollectionAsset> _collectionAsset;
    std::shared_ptr<Collections> _collections;
    std::shared_ptr<NtfCollectionCompleted> _ntfCompleted;
    std::shared_ptr<NtfCollectionReady> _ntfReady;
    platform::mvc::ScopedConnection _onCompleted;
    platform::mvc::ScopedConnection _onReady;
};

}  // namespace game
