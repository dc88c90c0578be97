/*
 * Turns one random draw into one of the four talent names.
 */
#include "game/model/social/Talents.h"

#include <algorithm>
#include <array>

#include "platform/core/Random.h"

namespace game {

std::string Talents::random(platform::core::Random& random) {
    static constexpr std::array<const char*, 4> ALL = {TALENT_MONEY, TALENT_EXP, TALENT_ENERGY, TALENT_FOUND};
    const auto index = static_cast<size_t>(random.next() * static_cast<double>(ALL.size()));
    // A draw of 0.6 gives 2.4, so index 2, "energy"; the limit would hold a draw of 1.0 at index
    // 3.
    return ALL[std::min(index, ALL.size() - 1)];
}

}  // namespace game
