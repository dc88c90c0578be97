#pragma once

#include <optional>

namespace game {

// A size in bytes as whole megabytes (divided by 1024 twice, the fraction dropped).
// None for a size that is missing, not finite, negative or too large for the count.
std::optional<long long> wholeMegabytes(std::optional<double> bytes);

}  // namespace game
