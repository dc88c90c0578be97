#pragma once

#include <optional>
#include <string>

namespace game {

// What a purchasable record offers the purchase flow: its store product and what it gives.
class IInAppItemAsset {
public:
    virtual ~IInAppItemAsset() = default;
    virtual std::optional<std::string> sku() const = 0;
    virtual std::optional<std::string> itemId() const = 0;
};

}  // namespace game
