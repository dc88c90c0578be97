#pragma once

#include <cstdint>
#include <string_view>

#include "game/utils/immutable/PointImt.h"
#include "platform/core/Random.h"

namespace game {

// Random ranges, quest-id comparison and distances.
class NewMath {
public:
    // floor(r * (maxNum - minNum + 1)) + minNum: for whole bounds, a whole number from
    // minNum to maxNum, both included.
    static double randRange(platform::core::Random& random, double minNum, double maxNum);
    // min + r * (max - min + 1) cut toward zero (bounds swapped when min > max). The cut
    // makes 0 twice as likely as its neighbours in a range that spans it.
    static int32_t random(platform::core::Random& random, int32_t min = 0, int32_t max = 2147483647);
    // 1, -1 or 0 as id1 is beyond, before or at id2, comparing the numbers in the ids:
    // "case_2.quest_5" is (2, 5), "quest_12" is (1, 12).
    static int compareQuestsId(std::string_view id1, std::string_view id2, std::string_view separator = ".");
    static double getLen2Points(const PointImt& startPoint, const PointImt& endPoint);
};

}  // namespace game
