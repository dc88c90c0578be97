#include "game/model/specialOffer/SpecialOffer.h"

#include "game/asset/common/specialOffer/SpecialOfferAsset.h"
#include "platform/core/Clock.h"

namespace game {

SpecialOffer::SpecialOffer(std::shared_ptr<SpecialOfferAsset> asset, double startTime,
                           const platform::core::Clock& clock)
    : _asset(std::move(asset)), _startTime(startTime), _clock(clock) {}

std::string SpecialOffer::name() const {
    return _asset && _asset->name() ? *_asset->name() : std::string();
}

double SpecialOffer::remainingTime() const {
    const double duration = _asset ? static_cast<double>(_asset->duration()) : 0;
    return _startTime + duration - static_cast<double>(_clock.nowMs());
}

}  // namespace game
