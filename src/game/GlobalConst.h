#pragma once

#include <string>

namespace game {

// Build and device constants.
class GlobalConst {
public:
    // The device's interface language as the runtime reports it ("en", "de", "es", ...).
    static std::string DEFAULT_LANGUAGE();
};

}  // namespace game
