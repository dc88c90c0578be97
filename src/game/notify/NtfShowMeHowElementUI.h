#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class AssetItem;

// A show-me-how guide points at the control of an item.
class NtfShowMeHowElementUI final : public Ntf<NtfShowMeHowElementUI, std::shared_ptr<AssetItem>> {};

}  // namespace game
