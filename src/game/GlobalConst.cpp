#include "game/GlobalConst.h"

#include "platform/runtime/Capabilities.h"

namespace game {

std::string GlobalConst::DEFAULT_LANGUAGE() {
    return platform::runtime::Capabilities::language();
}

}  // namespace game
