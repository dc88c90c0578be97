/*
 * Reads a currency pack's fields once, at construction, and gives absent texts a default.
 */
#include "game/asset/common/bank/BankAsset.h"

namespace game {

// isMarketItem() compares `sku` with the "none" set here, so the two must change together. An
// untyped pack becomes "bank", which keeps it out of oneTimeOffer(), as that looks for "event".
BankAsset::BankAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix,
                     const Arguments& customArgs)
    : AssetItem(std::move(env), std::move(source), locationPrefix, customArgs),
      _image(getFirst("image", "none").value_or("none")),
      _addCount(getFirstInt("addMoneyCount", 1)),
      _itemId(getFirst("itemId", "none").value_or("none")),
      _mark(getFirst("mark", "none").value_or("none")),
      _sku(getFirst("sku", "none").value_or("none")),
      _type(getFirst("type", BANK_ITEM).value_or(BANK_ITEM)),
      _price(getFirstNum("price", "none")),
      _displayMoney(getFirst("displayMoney", "none").value_or("none")),
      _displayX2Money(getFirst("displayX2Money", "none").value_or("none")) {}

}  // namespace game
