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

// Inline, so that every user of the enumeration registers its values, even where
// no code names one of them (parsing alone would find an empty table).
inline const CaseState CaseState::NOT_ACTIVE{"not_active"};
inline const CaseState CaseState::ACTIVE{"active"};
inline const CaseState CaseState::IN_PROGRESS{"in_progress"};
inline const CaseState CaseState::COMPLETED{"completed"};
inline const CaseState CaseState::EMPTY{""};

}  // namespace game
