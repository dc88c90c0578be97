/*
 * Defines the case states with their stored texts; users compare states by address, not by text.
 */
#include "game/model/cases/CaseState.h"

namespace game {

const CaseState CaseState::NOT_ACTIVE{"not_active"};
const CaseState CaseState::ACTIVE{"active"};
const CaseState CaseState::IN_PROGRESS{"in_progress"};
const CaseState CaseState::COMPLETED{"completed"};
const CaseState CaseState::EMPTY{""};

}  // namespace game
