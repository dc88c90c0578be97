#pragma once

#include <cstdint>
#include <string>

#include "platform/display/FragmentFilter.h"

namespace platform::display {

// The description of a bevel, kept for the content that carries one. It is not drawn:
// an object with a bevel shows as it is.
class BevelFilter : public FragmentFilter {
public:
    float distance = 4;
    float angle = 0.785f;  // radians
    uint32_t highlightColor = 0xffffff;
    float highlightAlpha = 1;
    uint32_t shadowColor = 0x000000;
    float shadowAlpha = 1;
    float blurX = 4;
    float blurY = 4;
    float strength = 1;
    int quality = 1;
    bool knockout = false;
    std::string type = "inner";

    FilterImage process(render::Painter&, const FilterImage& input) override { return input; }
};

}  // namespace platform::display
