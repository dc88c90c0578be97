#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class AnimatedDropItem;

// A reward pickup has landed and leaves the scene.
class NtfRemoveFromSceneDropItem final
    : public Ntf<NtfRemoveFromSceneDropItem, std::shared_ptr<AnimatedDropItem>> {};

}  // namespace game
