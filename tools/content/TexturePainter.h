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
//   {"shape": "icon", "icon": a pictogram of the icon font (Pictograms), "x", "y" (its centre), "size"}
// with "fill" (a colour "#rrggbb" or "#rrggbbaa", or a gradient {"linear": [x0, y0, x1, y1]
// or "radial": [cx0, cy0, r0, cx1, cy1, r1], "stops": [[offset, colour], ...]}) and
// optionally "shade": "linear" | "radial" (a colour fill lit from the upper left, see
// Drawing.h) and "stroke" (a colour or gradient) with "lineWidth"; or one of
//   {"shape": "object", "object": a kind of Objects, "x", "y", "width", "height", "color"?}
//   {"shape": "character", "character": a look of Characters, "mood"?: "normal",
//    "framing"?: "figure" | "bust" | "portrait", "x", "y", "width", "height"}
// drawn in their own colours ("silhouette": a colour paints the shape in that colour
// alone). Any shape may carry "rotation" (degrees, clockwise, about the centre of its box
// or of the texture), "shadow": {"dx"?, "dy"?, "blur"?, "color"?} (a soft shadow under
// it), "blur" (pixels) and "erase": true (the shape cuts its outline out of what lies
// under it). A texture may also carry "clip": [[x, y], ...] (only the inside of that
// polygon is painted) and "translate": {"x", "y"} (moves every shape by that much, so a
// texture can show one part of a bigger drawing). Faults name the place in the file.
std::unique_ptr<CairoSurface> paintTexture(const nlohmann::json& texture, const std::string& path);

}  // namespace content
