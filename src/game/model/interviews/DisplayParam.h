#pragma once

#include <string_view>

#include "game/utils/Enum.h"

namespace game {

// How the speaker of an interview line gets onto the scene: pushed on, shifted on,
// left as the scene stands ("fixed"), or alone after everyone else has left.
class DisplayParam final : public EnumOf<DisplayParam> {
public:
    static const DisplayParam PUSH;
    static const DisplayParam SHIFT;
    static const DisplayParam FIXED;
    static const DisplayParam ALONE;

    // A name that is none of the four (or none at all) places the speaker as PUSH.
    static const DisplayParam& parse(std::string_view name) { return *EnumOf::parse(name, &PUSH); }

private:
    using EnumOf::EnumOf;
};

inline const DisplayParam DisplayParam::PUSH{"push"};
inline const DisplayParam DisplayParam::SHIFT{"shift"};
inline const DisplayParam DisplayParam::FIXED{"fixed"};
inline const DisplayParam DisplayParam::ALONE{"alone"};

}  // namespace game
