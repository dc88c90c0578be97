#pragma once

#include <memory>

#include "platform/mvc/Injector.h"

namespace game {

class SpecialOffers;

// An offer window was closed: the running offer that ends soonest among those not shown
// in this run is shown next.
class ShowNextActiveOffer {
public:
    void inject(platform::mvc::Injector& in);
    void execute();

private:
    std::shared_ptr<SpecialOffers> _offers;
};

}  // namespace game
