/*
 * Converts scroll policies to their names and back; matching is exact, so "On" gives the fallback.
 */
#include "platform/controls/ScrollPolicy.h"

namespace platform::controls {

ScrollPolicy parseScrollPolicy(std::string_view name, ScrollPolicy fallback) {
    if (name == "auto") return ScrollPolicy::Auto;
    if (name == "on") return ScrollPolicy::On;
    if (name == "off") return ScrollPolicy::Off;
    return fallback;
}

const char* scrollPolicyName(ScrollPolicy policy) {
    switch (policy) {
        case ScrollPolicy::On:
            return "on";
        case ScrollPolicy::Off:
            return "off";
        case ScrollPolicy::Auto:
            break;
    }
    // Auto lands here, as would a value outside the enumeration, so the result is never null.
    return "auto";
}

}  // namespace platform::controls
