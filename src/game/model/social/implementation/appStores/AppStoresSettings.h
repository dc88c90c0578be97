#pragma once

#include <string>
#include <vector>

namespace game {

// The product ids asked of the two stores; both stores sell the same sixteen.
struct AppStoresSettings {
    static const std::vector<std::string>& GOOGLE_SKUS();
    static const std::vector<std::string>& APPLE_SKUS();
};

}  // namespace game
