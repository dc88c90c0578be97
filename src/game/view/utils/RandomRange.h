#pragma once

#include <vector>

namespace platform::core {
class Random;
}

namespace game {

// Integers of a range, both ends included, drawn in random order without repeats; 0
// once all have been drawn.
class RandomRange {
public:
    RandomRange(platform::core::Random& random, int to, int from = 0);

    int next();
    int length() const { return static_cast<int>(_left.size()); }

private:
    platform::core::Random& _random;
    std::vector<int> _left;
};

}  // namespace game
