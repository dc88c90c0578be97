#pragma once

#include <memory>

#include "game/notify/Ntf.h"
#include "platform/core/Value.h"

namespace game {

class TutorialStep;

// Items are to be bought: the items (one entry per unit), whether to ask first, the tutorial step
// that asked (or none) and the count panel (or none).
class NtfBuyButtonClicked final : public Ntf<NtfBuyButtonClicked, platform::core::Value, bool,
                                             std::shared_ptr<TutorialStep>, platform::core::Value> {};

}  // namespace game
