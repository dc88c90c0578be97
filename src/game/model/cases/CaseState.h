#pragma once

#include "game/utils/Enum.h"

namespace game {

// The state of a case, as its record stores it; "" is the state of a case never touched.
class CaseState final : public EnumOf<CaseState> {
public:
    static const CaseState NOT_ACTIVE;
    static const CaseState ACTIVE;
    static const CaseState IN_PROGRESS;
    static const CaseState COMPLETED;
    static const CaseState EMPTY;

private:
    using EnumOf::EnumOf;
};

}  // namespace game
