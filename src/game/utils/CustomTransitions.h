#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// The game's own easing curves, registered with the display list's transitions under
// their names so that tweens can ask for them like the standard ones.
class CustomTransitions {
public:
    // r^4 * ((s + 1) * r - s), s = 1.70158: backs off a little, then rushes to the end.
    static const CustomTransitions CURVED;

    static const std::vector<const CustomTransitions*>& values();
    // Fails with "Value <name> not exists in CustomTransitions".
    static const CustomTransitions& parse(std::string_view name);
    // Makes every member known to tweens by name; repeated calls change nothing.
    static void registerAll();

    const std::string& name() const { return _name; }
    double transition(double ratio) const { return _curve(ratio); }

private:
    using Curve = double (*)(double);
    CustomTransitions(std::string name, Curve curve) : _name(std::move(name)), _curve(curve) {}

    std::string _name;
    Curve _curve;
};

}  // namespace game
