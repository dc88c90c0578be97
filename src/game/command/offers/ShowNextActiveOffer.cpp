/*
 * Leaves the choice of the offer to SpecialOffers; inject() must run before execute().
 */
#include "game/command/offers/ShowNextActiveOffer.h"

#include "game/model/specialOffer/SpecialOffers.h"

namespace game {

void ShowNextActiveOffer::inject(platform::mvc::Injector& in) {
    in.fill(_offers);
}

void ShowNextActiveOffer::execute() {
    _offers->showOfferWindow();
}

}  // namespace game
