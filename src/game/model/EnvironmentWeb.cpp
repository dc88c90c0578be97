/*
 * Builds the platform-key layer with scale factor 2 and hands it to the base constructor.
 */
#include "game/model/EnvironmentWeb.h"

namespace game {

namespace {

platform::core::Value platformKeys() {
    auto keys = platform::core::Value::object();
    keys.set(Environment::SYSTEM_SCALE_FACTOR, 2);
    return keys;
}

}  // namespace

EnvironmentWeb::EnvironmentWeb() : Environment(platformKeys()) {}

}  // namespace game
