#pragma once

#include "game/utils/Enum.h"

namespace game {

// How a modifier's operand is applied to a statistic.
class StatFunc final : public EnumOf<StatFunc> {
public:
    static const StatFunc MULTIPLY;
    static const StatFunc DIV;
    static const StatFunc ADD;
    static const StatFunc SUB;
    static const StatFunc SET;
    static const StatFunc NONE;

private:
    using EnumOf::EnumOf;
};

inline const StatFunc StatFunc::MULTIPLY{"multiply"};
inline const StatFunc StatFunc::DIV{"div"};
inline const StatFunc StatFunc::ADD{"add"};
inline const StatFunc StatFunc::SUB{"sub"};
inline const StatFunc StatFunc::SET{"set"};
inline const StatFunc StatFunc::NONE{"none"};

}  // namespace game
