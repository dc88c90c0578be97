/*
 * Defines the easing curves, lists them in one table, and uses that table both for lookup by name
 * and for registration with the display list's transitions.
 */
#include "game/utils/CustomTransitions.h"

#include "platform/core/Error.h"
#include "platform/display/Transitions.h"

namespace game {

namespace {
// Gives 0 at 0 and 1 at 1, but dips below zero between: at 0.5 it is 0.0625 * (1.35079 - 1.70158),
// about -0.022.
double curved(double r) {
    constexpr double s = 1.70158;
    return r * r * r * r * ((s + 1) * r - s);
}
}  // namespace

const CustomTransitions CustomTransitions::CURVED("curved", curved);

const std::vector<const CustomTransitions*>& CustomTransitions::values() {
    // A new curve must be added here too, or neither parse nor registerAll will see it.
    static const std::vector<const CustomTransitions*> all = {&CURVED};
    return all;
}

const CustomTransitions& CustomTransitions::parse(std::string_view name) {
    for (const CustomTransitions* member : values())
        if (member->name() == name) return *member;
    throw platform::core::MessageError("Value " + std::string(name) + " not exists in CustomTransitions");
}

void CustomTransitions::registerAll() {
    for (const CustomTransitions* member : values())
        platform::display::Transitions::registerTransition(
            member->name(), [member](double r) { return member->transition(r); });
}

}  // namespace game
