#pragma once

#include "game/utils/Enum.h"

namespace game {

// The platforms one build of the game serves.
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
