#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace game {

// What a region matched at the start of the rest of the input: the whole match
// (group 0) and its capture groups, as views into the input.
struct RegionMatch {
    std::vector<std::string_view> groups;
};

// A pattern that a tokenizer tries at its cursor. The region is a matcher anchored at
// the start of the text it is given; it fills the match and says whether it matched.
class ParserPattern {
public:
    using Region = std::function<bool(std::string_view rest, RegionMatch& match)>;
    using Condition = std::function<bool()>;

    ParserPattern(Region region, int32_t type, Condition condition, int groupIndex);

    const Region& region() const { return _region; }
    int32_t type() const { return _type; }
    // Active: always without a condition, otherwise when the condition holds.
    bool isConditional() const { return !_condition || _condition(); }
    // The capture group whose text becomes the token's body; -1 for the whole match.
    int groupIndex() const { return _groupIndex; }
    void _clear();

private:
    Region _region;
    int32_t _type;
    Condition _condition;
    int _groupIndex;
};

}  // namespace game
