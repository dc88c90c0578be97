/*
 * Builds an exchange point from its source: two optional texts, the list of items it takes, the
 * list of rewards it draws from, and the event that activates it. Both lists are built on the
 * asset's own source and held until destroy().
 */
#include "game/asset/common/snetchen/SnetchenAsset.h"

#include "game/asset/common/DropAssetList.h"
#include "game/asset/common/InteractItemAssetList.h"
#include "game/asset/common/cases/EventParamsReader.h"
#include "game/model/cases/EventStatus.h"
#include "game/model/cases/EventType.h"

namespace game {

// The lists take env() and source() from the base, because the parameters of those names have
// already been moved from.
SnetchenAsset::SnetchenAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                             const Location& locationPrefix, const Arguments& customArgs)
    : AssetItem(std::move(env), std::move(source), locationPrefix, customArgs),
      _src(getFirst("src")),
      _char(getFirst("char")),
      _interactItems(std::make_shared<InteractItemAssetList>(this->env(), this->source())),
      _lootItems(std::make_shared<DropAssetList>(this->env(), this->source())),
      _eventParams(
          EventParamsReader::read(*this, EventType::QUEST, EventStatus::STARTED, DEFAULT_TRIGGER_VALUE)) {}

SnetchenAsset::~SnetchenAsset() = default;

std::shared_ptr<AssetItemWithCount> SnetchenAsset::interactItem() const {
    // After destroy() the list is gone, so the answer is none.
    if (!_interactItems) return nullptr;
    const auto items = _interactItems->list();
    return items.empty() ? nullptr : std::dynamic_pointer_cast<AssetItemWithCount>(items.front());
}

void SnetchenAsset::destroy() {
    _interactItems.reset();
    _lootItems.reset();
    AssetItem::destroy();
}

}  // namespace game
