#pragma once

#include <string>
#include <string_view>

namespace platform::core {
class Random;
}

namespace game {

// The mixed form of an item's title that the mixed-words search list shows: the title's
// words of one or two characters first, in reverse order (a two-character word with its
// characters swapped), then the longer words in their own order, each cut into pieces of
// two characters (the last of an odd length has one) and put together in another order.
// A word whose pieces allow no other arrangement ("aaa", "abab") is shown unchanged.
// Characters are whole code points.
class MixedWords {
public:
    static std::string mix(std::string_view title, platform::core::Random& random);
    static std::string mixWord(std::string_view word, platform::core::Random& random);

    // Random arrangements tried before a fixed one that differs is taken.
    static constexpr int SHUFFLE_TRIES = 32;
};

}  // namespace game
