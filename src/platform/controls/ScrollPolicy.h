#pragma once

#include <string_view>

namespace platform::controls {

// Whether a direction scrolls: when the content is larger than the view port
// ("auto"), always, so that it can be pulled against its elastic edges ("on"), or
// never ("off").
enum class ScrollPolicy { Auto, On, Off };

// "auto", "on", "off"; an unknown name gives `fallback`.
ScrollPolicy parseScrollPolicy(std::string_view name, ScrollPolicy fallback = ScrollPolicy::Auto);
const char* scrollPolicyName(ScrollPolicy policy);

// When the scroll bars show: only while scrolling ("float"), always, or never.
enum class ScrollBarDisplayMode { Float, Fixed, None };

}  // namespace platform::controls
