#pragma once

#include "game/model/ScreenScale.h"
#include "game/utils/Enum.h"

namespace platform::display {
class DisplayObject;
}

namespace game {

// How a docked panel's inner object is scaled to its strip: one axis takes a fixed
// factor of the UI scale, the other (or both) is stretched to the strip.
class Orientation final : public EnumOf<Orientation> {
public:
    static const Orientation ORIENTATION_HORIZONTAL;
    static const Orientation ORIENTATION_HORIZONTAL_SAVE_PROP;
    static const Orientation ORIENTATION_VERTICAL;
    static const Orientation ORIENTATION_VERTICAL_SAVE_PROP;
    static const Orientation ORIENTATION_BOTH;

    // Sets the fixed scale first, then the stretched size.
    void apply(platform::display::DisplayObject& target, float width, float height,
               const ScreenScale& uiScale) const;

private:
    enum class Rule { Horizontal, HorizontalSaveProp, Vertical, VerticalSaveProp, Both };
    Orientation(std::string name, Rule rule) : EnumOf(std::move(name)), _rule(rule) {}

    Rule _rule;
};

inline const Orientation Orientation::ORIENTATION_HORIZONTAL{"horizontal", Rule::Horizontal};
inline const Orientation Orientation::ORIENTATION_HORIZONTAL_SAVE_PROP{"horizontal_save_prop",
                                                                       Rule::HorizontalSaveProp};
inline const Orientation Orientation::ORIENTATION_VERTICAL{"vertical", Rule::Vertical};
inline const Orientation Orientation::ORIENTATION_VERTICAL_SAVE_PROP{"vertical_save_prop",
                                                                     Rule::VerticalSaveProp};
inline const Orientation Orientation::ORIENTATION_BOTH{"both", Rule::Both};

}  // namespace game
