#pragma once

#include <memory>

#include "game/notify/Ntf.h"
#include "platform/core/Value.h"

namespace game {

class TutorialStep;

// The buy button of the store was pressed: the chosen items, whether to buy for hard currency, the
// tutorial step that asked (may be none) and the purchase's details.
class NtfBuyButtonClicked final : public Ntf<NtfBuyButtonClicked, platform::core::Value, bool,
                                             std::shared_ptr<TutorialStep>, platform::core::Value> {};

}  // namespace game
