/*
 * Fills the name, level and round photo of a friend on a row that the caller has already built.
 * Parts are looked up by name and type, and a missing one is skipped, though without "ava_panel"
 * neither level nor photo can be shown.
 */
#include "game/view/windows/gifts/FriendFace.h"

#include <exception>
#include <string>

#include "game/asset/common/settings/FriendGlobalAsset.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/view/utils/CircleMask.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game {

namespace {

constexpr const char* UNKNOWN_NAME = "John Doe";
constexpr int32_t UNKNOWN_LEVEL = 1;

}  // namespace

void showFriendFace(platform::display::DisplayObjectContainer& row, const FriendGlobalAsset* friendAsset) {
    if (auto* name = dynamic_cast<UITextField*>(row.getChildByName("name_txt")))
        name->setText(friendAsset ? friendAsset->displayName() : UNKNOWN_NAME);
    auto* avatar = dynamic_cast<platform::display::DisplayObjectContainer*>(row.getChildByName("ava_panel"));
    if (!avatar) return;
    if (auto* level = dynamic_cast<UITextField*>(avatar->getChildByName("lvl_txt"))) {
        level->setText(std::to_string(friendAsset ? friendAsset->level() : UNKNOWN_LEVEL));
        level->setAlign("center", "center");
    }
    auto* photo = dynamic_cast<UIImage*>(avatar->getChildByName("image"));
    if (!photo) return;
    const auto& bounds = photo->boundsRect();
    // The width serves for both sides, so the mask stays a circle on an image that is not square.
    // It is set before the source is chosen and so applies with or without a photo.
    photo->setMask(circleMask(bounds.x, bounds.y, bounds.width, bounds.width));
    // A record without a photo address is treated like a missing record: the source is emptied.
    if (!friendAsset || friendAsset->avatarURL().empty()) {
        photo->setImageSrc("");
        return;
    }
    // A photo that cannot be asked for leaves the frame empty; the row goes on.
    try {
        photo->setImageSrc(friendAsset->avatarURL());
    } catch (const std::exception& e) {
        platform::core::Log::error("window_gifts: no friend photo: " + std::string(e.what()));
    }
}

}  // namespace game
