/*
 * Turns a comfort sum into one partly filled star by finding the first level bound that reaches
 * it; the decor overload gathers the bounds and passes them on with the current comfort.
 */
#include "game/model/playerRoom/ComfortStars.h"

#include <algorithm>

#include "game/asset/common/playerRoom/ComfortLevelAsset.h"
#include "game/model/playerRoom/DecorController.h"

namespace game {

ComfortStars ComfortStars::of(int64_t comfort, const std::vector<int32_t>& bounds) {
    if (bounds.empty()) return {};
    for (size_t i = 0; i < bounds.size(); ++i) {
        // A comfort equal to a bound still belongs to that level: with bounds 100 and 250, comfort
        // 100 gives level 1 full, and 175 gives level 2 at 75 / 150 = 0.5.
        if (bounds[i] < comfort) continue;
        const int64_t lower = i == 0 ? 0 : bounds[i - 1];
        const int64_t upper = bounds[i];
        const double fill =
            upper <= lower
                ? 1.0
                : std::clamp(static_cast<double>(comfort - lower) / static_cast<double>(upper - lower), 0.0,
                             1.0);
        return {static_cast<int32_t>(i + 1), fill};
    }
    return {static_cast<int32_t>(bounds.size()), 1.0};
}

ComfortStars ComfortStars::of(const DecorController& decor) {
    std::vector<int32_t> bounds;
    // Levels are asked for from 1 upwards, and the first one without a record ends the list.
    for (int32_t level = 1;; ++level) {
        const auto asset = decor.getComfortLevelAsset(level);
        if (!asset) break;
        bounds.push_back(asset->comfortCount());
    }
    return of(decor.currentComfort(), bounds);
}

}  // namespace game
