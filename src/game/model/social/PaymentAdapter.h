#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Value.h"

namespace game {

// The store of in-app products: each product's record by its store id (`price`,
// `currency`, `name`), and the purchases the store was asked to consume, in order.
class PaymentAdapter {
public:
    std::map<std::string, platform::core::Value> products;

    void consume(const std::string& token) { _consumed.push_back(token); }
    const std::vector<std::string>& consumed() const { return _consumed; }

private:
    std::vector<std::string> _consumed;
};

}  // namespace game
