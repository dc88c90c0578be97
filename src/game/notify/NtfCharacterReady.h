#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class UIClip;

// An interview character's clip has loaded.
class NtfCharacterReady final : public Ntf<NtfCharacterReady, std::shared_ptr<UIClip>> {};

}  // namespace game
