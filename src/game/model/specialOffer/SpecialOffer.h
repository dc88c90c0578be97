#pragma once

#include <memory>
#include <string>

namespace platform::core {
class Clock;
}

namespace game {

class SpecialOfferAsset;

// One running special offer: its definition and the start of its current run on the
// device clock.
class SpecialOffer {
public:
    SpecialOffer(std::shared_ptr<SpecialOfferAsset> asset, double startTime,
                 const platform::core::Clock& clock);

    const std::shared_ptr<SpecialOfferAsset>& asset() const { return _asset; }
    // The definition's name; "" for one without.
    std::string name() const;
    double startTime() const { return _startTime; }
    // Milliseconds until the run ends: its start plus the definition's duration, less
    // now; negative once it is over.
    double remainingTime() const;

private:
    std::shared_ptr<SpecialOfferAsset> _asset;
    double _startTime;
    const platform::core::Clock& _clock;
};

}  // namespace game
