#pragma once

#include <string>

#include "platform/core/Value.h"

namespace game {

// The device description sent at session start, and the platform tests of the runtime.
class DeviceInfo {
public:
    // {"platform": "Android"|"iOS"|"Web", "os_name", "os_version", "language": the
    // current language's own name}
    static platform::core::Value getDeviceInfo();

    // What the runtime's version text says it is.
    static bool isAndroid();
    static bool isIOS();
    static bool isDesktop();
};

}  // namespace game
