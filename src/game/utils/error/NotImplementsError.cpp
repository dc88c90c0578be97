/*
 * Fills the message format once, while the base error is being constructed.
 */
#include "game/utils/error/NotImplementsError.h"

#include "game/utils/PlaceholderText.h"

namespace game {

NotImplementsError::NotImplementsError() : Error(fillPlaceholders(FORMAT, {"null", "null"})) {}

}  // namespace game
