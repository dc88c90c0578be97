#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/asset/common/AssetItem.h"
#include "game/model/interviews/EventParams.h"

namespace game {

class AssetItemWithCount;
class DropAssetList;
class InteractItemAssetList;

// An exchange point of the map: a character who takes an item (or soft or hard
// currency) and gives a reward drawn from its drop list. Its id names its clip on the map
// and keys its record; it becomes active on its story event (the first quest of case 1
// starting, without `onEvent` or its `value`).
class SnetchenAsset : public AssetItem {
public:
    static inline const std::string SOFT_CURRENCY = "snetchen_soft_currency";
    static inline const std::string HARD_CURRENCY = "snetchen_hard_currency";
    static inline const std::string DEFAULT_TRIGGER_VALUE = "1";

    SnetchenAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix = {},
                  const Arguments& customArgs = Value());
    ~SnetchenAsset() override;

    const std::optional<std::string>& src() const { return _src; }
    const std::optional<std::string>& char_() const { return _char; }
    const std::shared_ptr<InteractItemAssetList>& interactItems() const { return _interactItems; }
    // What one exchange takes: the first entry of `interactItem`, none without one.
    std::shared_ptr<AssetItemWithCount> interactItem() const;
    const std::shared_ptr<DropAssetList>& lootItems() const { return _lootItems; }
    const EventParams& eventParams() const { return _eventParams; }

    // Drops both item lists, then tears the record down.
    void destroy() override;

private:
    std::optional<std::string> _src;
    std::optional<std::string> _char;
    std::shared_ptr<InteractItemAssetList> _interactItems;
    std::shared_ptr<DropAssetList> _lootItems;
    EventParams _eventParams;
};

}  // namespace game
