#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class AssetItem;

// A show-me-how guide points at the control of a record (a task's or an exchange point's).
class NtfShowMeHowElementUI final : public Ntf<NtfShowMeHowElementUI, std::shared_ptr<AssetItem>> {};

}  // namespace game
