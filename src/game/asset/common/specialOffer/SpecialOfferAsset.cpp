/*
 * Reads one special offer, turning its periods from hours into milliseconds and its opening event
 * into a type and an optional value. A cool-down missing from the data defaults to -1, so the
 * offer does not start again.
 */
#include "game/asset/common/specialOffer/SpecialOfferAsset.h"

#include "game/asset/common/AssetValues.h"
#include "game/asset/common/DurationUnits.h"

namespace game {

namespace {

// The -1 is tested before the conversion, because as hours it would become -3,600,000 and no
// longer equal NEVER; 24 hours give 86,400,000 ms.
int64_t coolDown(double hours) {
    return hours == -1 ? SpecialOfferAsset::NEVER
                       : DurationUnits::wholeMilliseconds(hours, AssetValues::HOUR_MS);
}

}  // namespace

SpecialOfferAsset::SpecialOfferAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                     const Location& locationPrefix, const Arguments& customArgs)
    : AssetItem(std::move(env), std::move(source), locationPrefix, customArgs),
      _icon(getFirst("icon")),
      _discount(getFirstNum("discount")),
      _character(getFirst("character")),
      _itemId(getFirst("itemID")),
      _sku(getFirst("sku")),
      _duration(DurationUnits::wholeMilliseconds(getFirstNum("duration"), AssetValues::HOUR_MS)),
      _showAfterPurchase(coolDown(getFirstNum("showAfterPurchase", -1))),
      _showAfterTime(coolDown(getFirstNum("showAfterTime", -1))),
      _priority(getFirstInt("priority", 0)),
      _openEventType(getAttributeFrom("onEvent", "type")),
      _openEventValue(getAttributeFrom("onEvent", "value", "")) {
    // The default for a missing value is "", so missing and empty both end up as no value.
    if (_openEventValue && _openEventValue->empty()) _openEventValue.reset();
}

}  // namespace game
