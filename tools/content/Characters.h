#pragma once

#include <string>
#include <vector>

#include "Drawing.h"

namespace content {

// The demo game's people, drawn: a face with eyes, brows, nose and mouth set by a mood,
// hair, and clothes with arms in a pose. A figure shows a person from the head to the
// hips, a bust from the head to the chest, a portrait the head and shoulders only.
class Characters {
public:
    enum class Framing { Figure, Bust, Portrait };

    // Draws the person `look` ("assistant", "inspector_vera", ...) in the mood `mood`
    // ("normal", "hopeful", "sad", "smile", "small_smile", "angry", "funny",
    // "surprised") into the box (0, 0, width, height). Fails with a core::Error for an
    // unknown look or mood.
    static void draw(drawing::Canvas& canvas, const std::string& look, const std::string& mood,
                     Framing framing, double width, double height);
    static std::vector<std::string> looks();
    static std::vector<std::string> moods();
};

}  // namespace content
