#pragma once

namespace game {

// Facts about the device's screen.
class ScreenUtils {
public:
    // Whether a screen resolution's long side is more than 1.8 times its short side.
    static bool isWideScreen(int width, int height);
};

}  // namespace game
