#pragma once

#include "game/utils/Enum.h"

namespace game {

// Whether a modifier changes a statistic's base value or its current value.
class ModifierType final : public EnumOf<ModifierType> {
public:
    static const ModifierType BASE;
    static const ModifierType CURRENT;

private:
    using EnumOf::EnumOf;
};

inline const ModifierType ModifierType::BASE{"base"};
inline const ModifierType ModifierType::CURRENT{"current"};

}  // namespace game
