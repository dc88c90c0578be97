#pragma once

#include "game/application/platform/AndroidConfig.h"

namespace game {

// The iOS build: as the Android one (scale 1, local packs), under its own platform.
class IosConfig : public AndroidConfig {
public:
    const Platform& platform() const override;
};

}  // namespace game
