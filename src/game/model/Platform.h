#pragma once

#include "game/utils/Enum.h"

namespace game {

// The platforms one build of the game serves. The model reads which platform runs; the
// configuration a start applies first for each is the application's
// (PlatformConfig::create).
class Platform final : public EnumOf<Platform> {
public:
    static const Platform WEB;
    static const Platform ANDROID;
    static const Platform IOS;

private:
    using EnumOf::EnumOf;
};

inline const Platform Platform::WEB{"web"};
inline const Platform Platform::ANDROID{"android"};
inline const Platform Platform::IOS{"ios"};

}  // namespace game
