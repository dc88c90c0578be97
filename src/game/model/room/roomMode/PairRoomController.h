#pragma once

#include <cstdint>
#include <memory>

#include "game/model/room/roomMode/TimeModeRoomController.h"

namespace platform::core {
class Random;
}

namespace game {

// The pair mode: a share of the items to find is searched as pairs, each item with a twin
// (another variant of its name placed beside it), and finding one of a pair finds both.
// Both halves of every pair are on the search list at once.
class PairRoomController : public TimeModeRoomController {
public:
    static constexpr double itemsRate = 0.6;

    explicit PairRoomController(std::shared_ptr<PlayRoomProfile> profile);

    void inject(platform::mvc::Injector& in) override;
    void initItems() override;
    void playRoomItemClickHandler(const std::shared_ptr<IPlayRoomItemInfo>& item) override;

    // The number of pairs: the items to find times the rate, to the nearest whole number.
    int32_t pairsCount() const;

protected:
    void start() override;

private:
    std::shared_ptr<platform::core::Random> _random;
};

}  // namespace game
