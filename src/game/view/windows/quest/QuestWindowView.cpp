/*
 * Builds the window of one quest with the map's display parameters and holds the quest's asset
 * until dispose(), after which questAsset() returns null.
 */
#include "game/view/windows/quest/QuestWindowView.h"

#include "game/asset/common/cases/QuestAsset.h"
#include "game/view/windows/WindowDisplayParams.h"

namespace game {

QuestWindowView::QuestWindowView(std::shared_ptr<QuestAsset> questAsset)
    : BaseWindowView(SOURCE, std::make_shared<MapWindowDisplayParams>(), true),
      _questAsset(std::move(questAsset)) {
    setName(WINDOW_NAME);
}

void QuestWindowView::dispose() {
    _questAsset.reset();
    BaseWindowView::dispose();
}

}  // namespace game
