/*
 * Holds a pattern's matcher and condition until `_clear()` empties both, after which
 * `matchPattern` would skip the pattern for want of a region.
 */
#include "game/model/text/tokenParser/ParserPattern.h"

#include <utility>

namespace game {

ParserPattern::ParserPattern(Region region, int32_t type, Condition condition, int groupIndex)
    : _region(std::move(region)), _type(type), _condition(std::move(condition)), _groupIndex(groupIndex) {}

void ParserPattern::_clear() {
    _region = nullptr;
    _condition = nullptr;
}

}  // namespace game
