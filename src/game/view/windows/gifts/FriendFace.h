#pragma once

#include <memory>

namespace platform::display {
class DisplayObjectContainer;
}

namespace game {

class FriendGlobalAsset;

// Shows a friend on a row: the display name in "name_txt", the level in "lvl_txt" of
// "ava_panel" (centred) and the photo in its "image", masked to a circle as wide as the
// image. Without a record the friend is "John Doe" of level 1, without a photo.
void showFriendFace(platform::display::DisplayObjectContainer& row, const FriendGlobalAsset* friendAsset);

}  // namespace game
