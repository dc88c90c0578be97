#pragma once

#include <memory>

#include "game/utils/Enum.h"

namespace game {

class PlatformConfig;

// The platforms one build of the game serves, each with the platform configuration
// that a start applies first. The model reads which platform runs; the configurations
// themselves are the application's (application/platform).
class Platform final : public EnumOf<Platform> {
public:
    static const Platform WEB;
    static const Platform ANDROID;
    static const Platform IOS;

    // A new instance of this platform's configuration.
    std::shared_ptr<PlatformConfig> createConfig() const { return _createConfig(); }

private:
    using Factory = std::shared_ptr<PlatformConfig> (*)();
    Platform(std::string name, Factory factory) : EnumOf(std::move(name)), _createConfig(factory) {}

    static std::shared_ptr<PlatformConfig> createWebConfig();
    static std::shared_ptr<PlatformConfig> createAndroidConfig();
    static std::shared_ptr<PlatformConfig> createIosConfig();

    Factory _createConfig;
};

inline const Platform Platform::WEB{"web", &Platform::createWebConfig};
inline const Platform Platform::ANDROID{"android", &Platform::createAndroidConfig};
inline const Platform Platform::IOS{"ios", &Platform::createIosConfig};

}  // namespace game
