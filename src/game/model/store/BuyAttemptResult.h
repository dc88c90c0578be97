#pragma once

#include <string>

#include "game/utils/Enum.h"

namespace game {

// What a buy attempt would come to; only SUCCESS lets the purchase go on.
class BuyAttemptResult final : public EnumOf<BuyAttemptResult> {
public:
    static const BuyAttemptResult SUCCESS;
    static const BuyAttemptResult FEW_CURRENCY;
    static const BuyAttemptResult INVENTORY_LIMIT;

    bool success() const { return _success; }

private:
    BuyAttemptResult(std::string name, bool success, int order)
        : EnumOf(std::move(name), order), _success(success) {}

    bool _success;
};

inline const BuyAttemptResult BuyAttemptResult::SUCCESS{"success", true, 0};
inline const BuyAttemptResult BuyAttemptResult::FEW_CURRENCY{"few_currency", false, 1};
inline const BuyAttemptResult BuyAttemptResult::INVENTORY_LIMIT{"inventory_limit", false, 2};

}  // namespace game
