#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "CairoSurface.h"

namespace content {

// Draws one texture of an authoring description: {"width", "height", "draw": [...]},
// each drawing one of
//   {"shape": "rect", "x", "y", "width", "height", "radius"?}
//   {"shape": "ellipse", "cx", "cy", "rx", "ry"}          ("r" for both radii)
//   {"shape": "polygon", "points": [[x, y], ...]}
//   {"shape": "text", "text", "x", "y", "size", "font"?, "bold"?, "italic"?, "align"?: "left" | "center" |
//   "right"}
// with "fill" (a colour "#rrggbb" or "#rrggbbaa", or a gradient {"linear": [x0, y0, x1, y1]
// or "radial": [cx0, cy0, r0, cx1, cy1, r1], "stops": [[offset, colour], ...]}) and
// optionally "stroke" (a colour or gradient) with "lineWidth". Faults name the place in the file.
std::unique_ptr<CairoSurface> paintTexture(const nlohmann::json& texture, const std::string& path);

}  // namespace content
