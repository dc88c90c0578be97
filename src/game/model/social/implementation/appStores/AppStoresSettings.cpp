/*
 * Builds each store's product id list on first use and then returns the same list by reference for
 * the rest of the run.
 */
#include "game/model/social/implementation/appStores/AppStoresSettings.h"

namespace game {

namespace {

// The order is gold1 to gold6, the unnumbered specialoffer, then specialoffer1 to specialoffer9: 6
// + 1 + 9 = 16 ids.
std::vector<std::string> makeSkus() {
    const std::string prefix = "ru.orvanta.quennet.";
    std::vector<std::string> skus;
    for (int pack = 1; pack <= 6; ++pack) skus.push_back(prefix + "gold" + std::to_string(pack));
    skus.push_back(prefix + "specialoffer");
    for (int offer = 1; offer <= 9; ++offer) skus.push_back(prefix + "specialoffer" + std::to_string(offer));
    return skus;
}

}  // namespace

const std::vector<std::string>& AppStoresSettings::GOOGLE_SKUS() {
    static const std::vector<std::string> skus = makeSkus();
    return skus;
}

const std::vector<std::string>& AppStoresSettings::APPLE_SKUS() {
    static const std::vector<std::string> skus = makeSkus();
    return skus;
}

}  // namespace game
