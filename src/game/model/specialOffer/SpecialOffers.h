#pragma once

#include <memory>
#include <vector>

#include "platform/core/Value.h"
#include "platform/mvc/Signal.h"

namespace game {

class SpecialOffer;

// The special offers. Here: the offers shown now with the signal that their set has
// changed, and the offer resets the server announced (`offer_id`,
// `reset_requirements`, `reset_date`), for the configured offers to apply. Offers are
// started by the economy, which runs none yet: the list stays empty until it does.
class SpecialOffers {
public:
    using OffersChangedSignal = platform::mvc::Signal<>;

    virtual ~SpecialOffers() = default;

    // The running offers, in the order they started.
    virtual std::vector<std::shared_ptr<SpecialOffer>> getActiveOffers() const { return {}; }
    OffersChangedSignal& offersChangedSignal() { return _offersChanged; }

    void resetOffersBuyServer(const platform::core::Value& list);
    const std::vector<platform::core::Value>& serverResets() const { return _resets; }

private:
    std::vector<platform::core::Value> _resets;
    OffersChangedSignal _offersChanged;
};

}  // namespace game
