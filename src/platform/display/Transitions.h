#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::display {

// The easing curves of tweens, by name: f(0) = 0 and f(1) = 1, with the shapes of the
// classic easing equations. Built in: "linear", "easeIn", "easeOut", "easeInOut",
// "easeOutIn", and the "Back", "Elastic" and "Bounce" variants of the last four.
class Transitions {
public:
    using Function = std::function<double(double ratio)>;

    static constexpr const char* LINEAR = "linear";
    static constexpr const char* EASE_IN = "easeIn";
    static constexpr const char* EASE_OUT = "easeOut";
    static constexpr const char* EASE_IN_OUT = "easeInOut";
    static constexpr const char* EASE_OUT_IN = "easeOutIn";
    static constexpr const char* EASE_IN_BACK = "easeInBack";
    static constexpr const char* EASE_OUT_BACK = "easeOutBack";
    static constexpr const char* EASE_IN_OUT_BACK = "easeInOutBack";
    static constexpr const char* EASE_OUT_IN_BACK = "easeOutInBack";
    static constexpr const char* EASE_IN_ELASTIC = "easeInElastic";
    static constexpr const char* EASE_OUT_ELASTIC = "easeOutElastic";
    static constexpr const char* EASE_IN_OUT_ELASTIC = "easeInOutElastic";
    static constexpr const char* EASE_OUT_IN_ELASTIC = "easeOutInElastic";
    static constexpr const char* EASE_IN_BOUNCE = "easeInBounce";
    static constexpr const char* EASE_OUT_BOUNCE = "easeOutBounce";
    static constexpr const char* EASE_IN_OUT_BOUNCE = "easeInOutBounce";
    static constexpr const char* EASE_OUT_IN_BOUNCE = "easeOutInBounce";

    // Fails with std::invalid_argument for a name nobody registered.
    static Function get(std::string_view name);
    static bool has(std::string_view name);
    // Adds or replaces a curve.
    static void registerTransition(const std::string& name, Function function);
    static std::vector<std::string> names();
};

}  // namespace platform::display
