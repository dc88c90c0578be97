#pragma once

#include <optional>
#include <string_view>

namespace platform::display {

// Numeric properties reachable by name, so that tweens and data-driven builders can set
// them without knowing the class. Unknown names give nothing / false.
class INumericProperties {
public:
    virtual ~INumericProperties() = default;
    virtual std::optional<double> numericProperty(std::string_view name) const = 0;
    virtual bool setNumericProperty(std::string_view name, double value) = 0;
};

}  // namespace platform::display
