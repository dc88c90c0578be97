#pragma once

#include <vector>

#include "platform/core/Value.h"

namespace game {

// The special offers. Here: the offer resets the server announced (`offer_id`,
// `reset_requirements`, `reset_date`), for the configured offers to apply.
class SpecialOffers {
public:
    void resetOffersBuyServer(const platform::core::Value& list);
    const std::vector<platform::core::Value>& serverResets() const { return _resets; }

private:
    std::vector<platform::core::Value> _resets;
};

}  // namespace game
