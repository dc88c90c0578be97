/*
 * Computes screen facts from two sources: the native stage's screen, reached through
 * deviceScreen(), and the view port for the ratios. The overloads with arguments hold the
 * arithmetic and read no application state.
 */
#include "game/view/utils/ScreenUtils.h"

#include <algorithm>
#include <cmath>

#include "game/model/NativeRoot.h"
#include "platform/core/Error.h"
#include "platform/display/NativeStage.h"

namespace game {

namespace {

const platform::display::NativeStage::Screen& deviceScreen() {
    const NativeRoot* root = NativeRoot::instance();
    if (!root) throw platform::core::Error("ScreenUtils: the application has not started");
    return root->nativeStage().screen();
}

}  // namespace

bool ScreenUtils::isWideScreen(int width, int height) {
    const int shortSide = std::min(width, height);
    if (shortSide <= 0) return false;
    // 1920 x 1080 gives 1.78 and is not wide; 2340 x 1080 gives 2.17 and is. The order of the
    // sides does not matter.
    return static_cast<double>(std::max(width, height)) / shortSide > 1.8;
}

bool ScreenUtils::isWideScreen() {
    const auto& screen = deviceScreen();
    return isWideScreen(screen.width, screen.height);
}

int ScreenUtils::androidNothcArea() {
    const auto& screen = deviceScreen();
    return std::max(screen.visibleTop, screen.visibleLeft);
}

int ScreenUtils::notchSize() {
    const auto& screen = deviceScreen();
    return notchSize(screen.width, screen.height);
}

int ScreenUtils::notchSize(int width, int height) {
    const int longSide = std::max(width, height);
    // For a long side of 2280 the 18.5:9 length is 2220, so the answer is 60. Truncating that
    // length rounds the answer up.
    return longSide - static_cast<int>(longSide * 18.5 / 19);
}

double ScreenUtils::ratio() {
    const platform::display::Rect port = NativeRoot::viewPort();
    return ratio(port.width, port.height);
}

double ScreenUtils::ratio(double width, double height) {
    if (height <= 0) return 0;
    // 1920 / 1080 becomes 177.78, then 178, then 1.78.
    return std::floor(width / height * 100 + 0.5) / 100;
}

bool ScreenUtils::isStandartRatio() {
    const double r = ratio();
    // Exact comparison works because ratio() ends by dividing a whole number by 100, which gives
    // the same double as the literal.
    return r == 1.78 || r == 1.33;
}

bool ScreenUtils::isPadRatio() {
    // The limit itself counts, and so does any port taller than wide, whose ratio is at most 1.
    return ratio() <= 1.6;
}

}  // namespace game
