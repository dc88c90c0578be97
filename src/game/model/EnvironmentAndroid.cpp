/*
 * Gives the base constructor a one-entry layer of platform keys, holding the scale factor as 1.
 */
#include "game/model/EnvironmentAndroid.h"

namespace game {

namespace {

platform::core::Value platformKeys() {
    auto keys = platform::core::Value::object();
    keys.set(Environment::SYSTEM_SCALE_FACTOR, 1);
    return keys;
}

}  // namespace

EnvironmentAndroid::EnvironmentAndroid() : Environment(platformKeys()) {}

}  // namespace game
