#pragma once

#include <string>

namespace platform::core {
class Random;
}

namespace game {

// The four kinds of help a friend gives in a room.
class Talents {
public:
    static constexpr const char* TALENT_MONEY = "money";
    static constexpr const char* TALENT_EXP = "exp";
    static constexpr const char* TALENT_ENERGY = "energy";
    static constexpr const char* TALENT_FOUND = "found";

    // One of the four, each as likely: a uniform draw times four, cut, picks in the
    // order above.
    static std::string random(platform::core::Random& random);
};

}  // namespace game
