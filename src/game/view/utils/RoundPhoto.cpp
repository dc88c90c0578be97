/*
 * Masks the picture by its own bounds before looking at the source, so the mask is in place
 * whether the photo loads, is cleared or fails. A std::exception from loading ends in the log and
 * does not reach the caller.
 */
#include "game/view/utils/RoundPhoto.h"

#include <exception>

#include "game/asset/uiElements/UIImage.h"
#include "game/view/utils/CircleMask.h"
#include "platform/core/Log.h"

namespace game {

void showRoundPhoto(UIImage& photo, const std::string& source, const std::string& owner) {
    const auto& bounds = photo.boundsRect();
    photo.setMask(circleMask(bounds.x, bounds.y, bounds.width, bounds.height));
    if (source.empty()) {
        photo.clearImage();
        return;
    }
    try {
        photo.setImageSrc(source);
    } catch (const std::exception& e) {
        platform::core::Log::error(owner + ": no photo: " + std::string(e.what()));
    }
}

}  // namespace game
