#pragma once

#include <string>

namespace game {

// One product as the store describes it, filled once from the store's answer.
struct InAppProduct {
    std::string sku;
    std::string name;
    // As the store formats it: shown unchanged.
    std::string price;
    std::string currency;
};

}  // namespace game
