#include "game/model/specialOffer/SpecialOffers.h"

namespace game {

void SpecialOffers::resetOffersBuyServer(const platform::core::Value& list) {
    if (!list.isList()) return;
    for (const platform::core::Value& entry : list.asList())
        if (entry.isObject() && entry.has("offer_id")) _resets.push_back(entry);
}

}  // namespace game
