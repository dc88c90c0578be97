#pragma once

#include <string_view>

#include "game/utils/Enum.h"

namespace game {

// The direction in which a progress bar's fill grows.
class UIProgressBarOrientation final : public EnumOf<UIProgressBarOrientation> {
public:
    static const UIProgressBarOrientation LEFT_TO_RIGHT;
    static const UIProgressBarOrientation RIGHT_TO_LEFT;
    static const UIProgressBarOrientation TOP_TO_BOTTOM;
    static const UIProgressBarOrientation BOTTOM_TO_TOP;

    // The member of that name, else `defaultValue` (for an unknown or absent name).
    static const UIProgressBarOrientation& parse(std::string_view name,
                                                 const UIProgressBarOrientation& defaultValue) {
        return *EnumOf::parse(name, &defaultValue);
    }

    bool vertical() const { return this == &TOP_TO_BOTTOM || this == &BOTTOM_TO_TOP; }

private:
    using EnumOf::EnumOf;
};

inline const UIProgressBarOrientation UIProgressBarOrientation::LEFT_TO_RIGHT{"left_to_right"};
inline const UIProgressBarOrientation UIProgressBarOrientation::RIGHT_TO_LEFT{"right_to_left", 1};
inline const UIProgressBarOrientation UIProgressBarOrientation::TOP_TO_BOTTOM{"top_to_bottom", 2};
inline const UIProgressBarOrientation UIProgressBarOrientation::BOTTOM_TO_TOP{"bottom_to_top", 3};

}  // namespace game
