#pragma once

#include <string>
#include <vector>

#include "Drawing.h"

namespace content {

// The drawn objects of the demo rooms and pictures, by kind: the listed items of the
// rooms ("anchor", "rope", "bucket", ...) and the clutter they hide among ("crate",
// "shelf", "plant", ...). Each kind is drawn in its own proportions, fitted whole into
// the box it is given and centred in it, lit from the upper left, in the base colour of
// its main material; the other materials (a bucket's iron bands, a lantern's glass) keep
// their own colours.
class Objects {
public:
    // Draws the object into the box (0, 0, width, height) of the canvas. Fails with a
    // core::Error for an unknown kind.
    static void draw(drawing::Canvas& canvas, const std::string& kind, double width, double height,
                     const drawing::Colour& base);
    // The base colour a kind is drawn in when none is given.
    static drawing::Colour defaultColour(const std::string& kind);
    static bool known(const std::string& kind);
    static std::vector<std::string> kinds();
};

}  // namespace content
