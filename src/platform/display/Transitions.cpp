/*
 * Computes easing curves and looks them up by name in one registry shared by the whole program.
 * Each base shape has an "in" and an "out" form, and the two-part curves are joined from these.
 * The registry is filled with the built-in curves on first use; registering a curve adds to it or
 * replaces an entry.
 */
#include "platform/display/Transitions.h"

#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

namespace platform::display {

namespace {

// Sets how far the Back curves overshoot: easeInBack dips to about -0.1 near r = 0.42 before
// rising to 1.
constexpr double BACK = 1.70158;

double easeIn(double r) {
    return r * r * r;
}
double easeOut(double r) {
    const double inv = r - 1;
    return inv * inv * inv + 1;
}
double easeInBack(double r) {
    return r * r * ((BACK + 1) * r - BACK);
}
double easeOutBack(double r) {
    const double inv = r - 1;
    return inv * inv * ((BACK + 1) * inv + BACK) + 1;
}
double easeInElastic(double r) {
    // The formula misses the end point slightly, giving about -0.0005 at 0, so both ends are
    // returned exactly.
    if (r == 0 || r == 1) return r;
    constexpr double period = 0.3;
    constexpr double shift = period / 4;
    const double inv = r - 1;
    return -std::pow(2.0, 10 * inv) * std::sin((inv - shift) * 2 * std::numbers::pi / period);
}
double easeOutElastic(double r) {
    // Here the miss is at the other end: the formula would give about 1.0005 at 1, and a tween
    // would stop just beside its end value.
    if (r == 0 || r == 1) return r;
    constexpr double period = 0.3;
    constexpr double shift = period / 4;
    return std::pow(2.0, -10 * r) * std::sin((r - shift) * 2 * std::numbers::pi / period) + 1;
}
double easeOutBounce(double r) {
    constexpr double s = 7.5625;
    constexpr double p = 2.75;
    // Four parabolas meet at the value 1, where r is 1/p, 2/p and 2.5/p. Each later one is shifted
    // to its own lowest point, so the dips between bounces shrink: down to 0.75, then 0.9375, then
    // 0.984375.
    if (r < 1 / p) return s * r * r;
    if (r < 2 / p) {
        r -= 1.5 / p;
        return s * r * r + 0.75;
    }
    if (r < 2.5 / p) {
        r -= 2.25 / p;
        return s * r * r + 0.9375;
    }
    r -= 2.625 / p;
    return s * r * r + 0.984375;
}
double easeInBounce(double r) {
    return 1 - easeOutBounce(1 - r);
}

// The first curve over the first half, the second over the other half.
Transitions::Function combined(double (*first)(double), double (*second)(double)) {
    // Each half is stretched to the full range of its curve and scaled to half the height. For
    // easeInOut, 0.25 gives 0.5 * 0.125 = 0.0625 and 0.75 gives 0.5 * 0.875 + 0.5 = 0.9375.
    return [first, second](double r) { return r < 0.5 ? 0.5 * first(r * 2) : 0.5 * second(r * 2 - 1) + 0.5; };
}

std::map<std::string, Transitions::Function, std::less<>>& registry() {
    // Being local to the function, the map is built on the first call, so it is ready even for
    // calls made while other static objects are being constructed. The transparent comparison
    // allows lookups by string_view without building a string.
    static std::map<std::string, Transitions::Function, std::less<>> curves = {
        {Transitions::LINEAR, [](double r) { return r; }},
        {Transitions::EASE_IN, easeIn},
        {Transitions::EASE_OUT, easeOut},
        {Transitions::EASE_IN_OUT, combined(easeIn, easeOut)},
        {Transitions::EASE_OUT_IN, combined(easeOut, easeIn)},
        {Transitions::EASE_IN_BACK, easeInBack},
        {Transitions::EASE_OUT_BACK, easeOutBack},
        {Transitions::EASE_IN_OUT_BACK, combined(easeInBack, easeOutBack)},
        {Transitions::EASE_OUT_IN_BACK, combined(easeOutBack, easeInBack)},
        {Transitions::EASE_IN_ELASTIC, easeInElastic},
        {Transitions::EASE_OUT_ELASTIC, easeOutElastic},
        {Transitions::EASE_IN_OUT_ELASTIC, combined(easeInElastic, easeOutElastic)},
        {Transitions::EASE_OUT_IN_ELASTIC, combined(easeOutElastic, easeInElastic)},
        {Transitions::EASE_IN_BOUNCE, easeInBounce},
        {Transitions::EASE_OUT_BOUNCE, easeOutBounce},
        {Transitions::EASE_IN_OUT_BOUNCE, combined(easeInBounce, easeOutBounce)},
        {Transitions::EASE_OUT_IN_BOUNCE, combined(easeOutBounce, easeInBounce)},
    };
    return curves;
}

}  // namespace

Transitions::Function Transitions::get(std::string_view name) {
    const auto& curves = registry();
    const auto it = curves.find(name);
    if (it == curves.end()) throw std::invalid_argument("Unknown transition \"" + std::string(name) + "\"");
    // The caller gets a copy, so replacing the curve later does not affect tweens that already
    // hold it.
    return it->second;
}

bool Transitions::has(std::string_view name) {
    return registry().find(name) != registry().end();
}

void Transitions::registerTransition(const std::string& name, Function function) {
    // An empty function is refused here because calling it later would throw in the middle of an
    // animation.
    if (!function) throw std::invalid_argument("registerTransition: the curve \"" + name + "\" is empty");
    registry()[name] = std::move(function);
}

std::vector<std::string> Transitions::names() {
    std::vector<std::string> out;
    for (const auto& [name, curve] : registry()) out.push_back(name);
    return out;
}

}  // namespace platform::display
