#include "game/GlobalConst.h"

#include "platform/runtime/RuntimeInfo.h"

namespace game {

std::string GlobalConst::DEFAULT_LANGUAGE() {
    return platform::runtime::RuntimeInfo::instance().language();
}

}  // namespace game
