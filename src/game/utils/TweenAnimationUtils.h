#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/INumericProperties.h"
#include "platform/display/Juggler.h"
#include "platform/display/Tween.h"

namespace game {

// Short animations put on the shared tween clock at once. Every operation returns its
// tween, so callers can chain on its completion or stop it; durations are in seconds.
class TweenAnimationUtils {
public:
    using DisplayObjectPtr = std::shared_ptr<platform::display::DisplayObject>;
    using TweenPtr = std::shared_ptr<platform::display::Tween>;

    // The clock the operations use: the display list's main juggler, set at start-up
    // (null: none). Also makes the game's own transitions known.
    static void useJuggler(platform::display::Juggler* juggler);
    // Fails when no clock was set.
    static platform::display::Juggler& juggler();
    static bool hasJuggler() { return _juggler != nullptr; }
    // The clock, or null while none is set.
    static platform::display::Juggler* currentJuggler() { return _juggler; }

    static TweenPtr moveTo(const DisplayObjectPtr& target, float x, float y, double duration = 0.3,
                           const std::string& transition = "easeOut");
    static TweenPtr fade(const DisplayObjectPtr& target, float force = 1, double duration = 0.3,
                         const std::string& transition = "easeOut");
    // Scales about the target's centre (for an unscaled target): the position moves by
    // half the growth.
    static TweenPtr scale(const DisplayObjectPtr& target, float force = 1, double duration = 0.3,
                          const std::string& transition = "easeOut");
    // A pulse: scale there and back.
    static TweenPtr bouble(const DisplayObjectPtr& target, float force = 1.2f, double duration = 0.3,
                           const std::string& transition = "linear");
    // Pulses the targets one after another, each `startNextTime` after the previous one
    // started, each `forceFade` less strong; returns the first pulse (null for no target).
    static TweenPtr boubleArray(const std::vector<DisplayObjectPtr>& targets, float force = 1.1f,
                                float forceFade = 0, double duration = 0.2, double startNextTime = 0.2,
                                const std::string& transition = "easeInBounce", size_t startIndex = 0);
    static TweenPtr animate(const std::shared_ptr<platform::display::INumericProperties>& target,
                            const std::string& property, double endValue, double duration,
                            const std::string& transition = "easeOut");
    static TweenPtr animateAndReverce(const std::shared_ptr<platform::display::INumericProperties>& target,
                                      const std::string& property, double endValue, double duration,
                                      const std::string& transition = "easeOut");
    // Three legs: out by the force, across by twice the force, back by the force. Returns
    // the third leg, which joins the clock only when the second ends.
    static TweenPtr shake(const DisplayObjectPtr& target, float forceX = 1, float forceY = 1,
                          double duration = 0.1, const std::string& transition = "easeOutBack");
    // Takes the tween off the clock; nothing for none.
    static void killTween(const TweenPtr& tween);

private:
    static platform::display::Juggler* _juggler;
};

}  // namespace game
