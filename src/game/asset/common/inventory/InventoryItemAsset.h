#pragma once

#include <string>
#include <vector>

#include "game/asset/common/AssetItem.h"
#include "game/asset/common/inventory/ItemUseType.h"
#include "game/asset/uiElements/ISearchable.h"

namespace game {

// An item the player can hold. The names "soft" and "hard" stand for the currencies.
class InventoryItemAsset : public AssetItem, public ISearchable {
public:
    InventoryItemAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                       const Location& locationPrefix = {}, const Arguments& customArgs = Value());

    const std::string& type() const { return _type; }
    int32_t unlockLevel() const { return _unlockLevel; }
    const std::string& imgSource() const { return _imgSource; }
    const ItemUseType& useType() const { return *_useType; }
    int32_t limit() const { return _limit; }
    const std::vector<std::string>& buffs() const { return _buffs; }
    int32_t price() const { return _price; }
    // "soft", "hard" or "none".
    const std::string& currency() const { return _currency; }
    bool locked() const { return _locked; }
    bool spendItemOnUse() const { return _spendItemOnUse; }
    bool hideInDrop() const { return _hideInDrop; }
    // Minutes after receipt at which the item's timer runs out; 0 for none.
    double timer() const { return _timer; }
    bool canBeFind() const { return _canBeFind; }

    std::string displayName() const;
    std::string description() const;
    std::string valueToSearch() const override { return displayName(); }

protected:
    int32_t _price;
    std::string _currency;

private:
    std::string _type;
    int32_t _unlockLevel;
    std::string _imgSource;
    const ItemUseType* _useType;
    int32_t _limit;
    std::vector<std::string> _buffs;
    bool _locked;
    bool _spendItemOnUse;
    bool _hideInDrop;
    double _timer;
    bool _canBeFind;
};

}  // namespace game
