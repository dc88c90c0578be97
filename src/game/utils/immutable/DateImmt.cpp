/*
 * Builds a fresh value from the stored milliseconds on each call.
 */
#include "game/utils/immutable/DateImmt.h"

namespace game {

platform::core::Value DateImmt::date() const {
    return platform::core::Value::date(_time);
}

}  // namespace game
