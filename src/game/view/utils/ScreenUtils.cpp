#include "game/view/utils/ScreenUtils.h"

#include <algorithm>

namespace game {

bool ScreenUtils::isWideScreen(int width, int height) {
    const int shortSide = std::min(width, height);
    if (shortSide <= 0) return false;
    return static_cast<double>(std::max(width, height)) / shortSide > 1.8;
}

}  // namespace game
