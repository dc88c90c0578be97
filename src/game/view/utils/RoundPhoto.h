#pragma once

#include <string>

namespace game {

class UIImage;

// Shows a player's photo from `source` in the picture, made round. An empty source, or one
// the loader refuses, leaves the frame empty (the refusal is logged, naming `owner`).
void showRoundPhoto(UIImage& photo, const std::string& source, const std::string& owner);

}  // namespace game
