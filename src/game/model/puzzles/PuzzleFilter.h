#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Value.h"

namespace game {

// A bitmap filter a puzzle pack describes for its pieces: a bevel, a blur, a drop shadow or
// a glow, with the fields of its kind (the others keep their defaults). Pieces carry the
// pack's list as they were given; nothing on the board draws them.
struct PuzzleFilter {
    enum class Kind { Bevel, Blur, DropShadow, Glow };

    Kind kind = Kind::Glow;
    double angle = 0;  // degrees
    double blurX = 0;
    double blurY = 0;
    double distance = 0;
    // Colours are 0xRRGGBB; alphas 0 to 1.
    uint32_t color = 0;
    double alpha = 1;
    uint32_t highlightColor = 0;
    double highlightAlpha = 1;
    uint32_t shadowColor = 0;
    double shadowAlpha = 1;
    bool knockout = false;
    bool hideObject = false;
    bool inner = false;
    int quality = 1;
    double strength = 1;
    std::string type;  // the bevel's placement, as given

    // One description ("filterName" and its fields); none for a kind no filter is made of.
    static std::optional<PuzzleFilter> parse(const platform::core::Value& description);
    // The descriptions of a configuration's "filters" "filter" list, in order; none when
    // "filters" is missing or "filter" is not a list.
    static std::vector<PuzzleFilter> parseList(const platform::core::Value& config);
};

}  // namespace game
