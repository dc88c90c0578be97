#include "game/command/storage/Megabytes.h"

#include <cmath>

namespace game {

std::optional<long long> wholeMegabytes(std::optional<double> bytes) {
    if (!bytes || !std::isfinite(*bytes) || *bytes < 0) return std::nullopt;
    const double megabytes = std::floor(*bytes / 1024 / 1024);
    // 2^63: the first count a long long cannot hold.
    if (megabytes >= 9223372036854775808.0) return std::nullopt;
    return static_cast<long long>(megabytes);
}

}  // namespace game
