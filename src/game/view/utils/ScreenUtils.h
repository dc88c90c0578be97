#pragma once

namespace game {

// Facts about the device's screen and the game's view port. The device's sides are its
// screen resolution (the running application's native stage), not the view port's;
// the readings without arguments fail with core::Error before the application has
// started.
class ScreenUtils {
public:
    // Whether a screen resolution's long side is more than 1.8 times its short side.
    static bool isWideScreen(int width, int height);
    // The same for the device.
    static bool isWideScreen();
    // The inset a notch or cut-out takes: the larger of the main screen's visible-bounds
    // top and left.
    static int androidNothcArea();
    // How much a 19:9 long side of the device exceeds an 18.5:9 one.
    static int notchSize();
    // The same for a screen resolution.
    static int notchSize(int width, int height);
    // The view port's width over its height, rounded to two decimals (halves up).
    static double ratio();
    // The same for a view port of that size; 0 for one without height.
    static double ratio(double width, double height);
    // 16:9 (1.78) or 4:3 (1.33) exactly.
    static bool isStandartRatio();
    // 16:10 and squarer: a tablet.
    static bool isPadRatio();
};

}  // namespace game
