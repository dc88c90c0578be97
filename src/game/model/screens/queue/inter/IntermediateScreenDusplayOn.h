#pragma once

#include "game/utils/Enum.h"

namespace game {

// When an intermediate screen shows: on entering a location, or on leaving it.
class IntermediateScreenDusplayOn final : public EnumOf<IntermediateScreenDusplayOn> {
public:
    static const IntermediateScreenDusplayOn ENTER;
    static const IntermediateScreenDusplayOn CLOSE;

private:
    using EnumOf::EnumOf;
};

inline const IntermediateScreenDusplayOn IntermediateScreenDusplayOn::ENTER{"enter"};
inline const IntermediateScreenDusplayOn IntermediateScreenDusplayOn::CLOSE{"close"};

}  // namespace game
