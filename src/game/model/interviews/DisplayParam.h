#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/utils/Enum.h"

namespace game {

class InterviewScene;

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

    // Places the line's speaker (or nobody) on the scene: PUSH pushes, SHIFT shifts, ALONE
    // takes everyone else off and then pushes, FIXED does nothing.
    void apply(const std::optional<std::string>& character, InterviewScene& scene) const;

private:
    using EnumOf::EnumOf;
};

inline const DisplayParam DisplayParam::PUSH{"push"};
inline const DisplayParam DisplayParam::SHIFT{"shift"};
inline const DisplayParam DisplayParam::FIXED{"fixed"};
inline const DisplayParam DisplayParam::ALONE{"alone"};

}  // namespace game
