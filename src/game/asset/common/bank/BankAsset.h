#pragma once

#include <string>

#include "game/asset/common/AssetItem.h"
#include "game/asset/common/bank/IInAppItemAsset.h"

namespace game {

// A currency pack of the bank: a store product, or bought for hard currency when it
// has no `sku`.
class BankAsset : public AssetItem, public IInAppItemAsset {
public:
    static inline const std::string BANK_ITEM = "bank";
    static inline const std::string EVENT_OFFER = "event";
    static inline const std::string SPECIAL_OFFER = "special";

    BankAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix = {},
              const Arguments& customArgs = Value());

    const std::string& image() const { return _image; }
    int32_t addCount() const { return _addCount; }
    // "soft" or "hard".
    std::optional<std::string> itemId() const override { return _itemId; }
    // "new" or "best" show a badge.
    const std::string& mark() const { return _mark; }
    // "none" for a pack bought with hard currency.
    std::optional<std::string> sku() const override { return _sku; }
    const std::string& type() const { return _type; }
    // Hard currency for a pack without store product; not a number when the data gives none.
    double price() const { return _price; }
    const std::string& displayMoney() const { return _displayMoney; }
    const std::string& displayX2Money() const { return _displayX2Money; }
    bool isMarketItem() const { return _sku != "none"; }

private:
    std::string _image;
    int32_t _addCount;
    std::string _itemId;
    std::string _mark;
    std::string _sku;
    std::string _type;
    double _price;
    std::string _displayMoney;
    std::string _displayX2Money;
};

}  // namespace game
