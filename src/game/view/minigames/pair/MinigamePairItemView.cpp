/*
 * Attaches the clip as a child when there is one, merely keeps the picture, and on disposal
 * releases both before the base class cleans up.
 */
#include "game/view/minigames/pair/MinigamePairItemView.h"

#include <utility>

#include "platform/anim/TimelineMovie.h"
#include "platform/display/Image.h"

namespace game {

MinigamePairItemView::MinigamePairItemView(std::shared_ptr<platform::anim::TimelineMovie> clip,
                                           std::shared_ptr<platform::display::Image> image)
    : _clip(std::move(clip)), _image(std::move(image)) {
    if (_clip) addChild(_clip);
}

void MinigamePairItemView::dispose() {
    // Each member is emptied before its object is disposed, so a second call finds null and skips
    // it.
    if (const auto clip = std::exchange(_clip, nullptr)) clip->dispose();
    if (const auto image = std::exchange(_image, nullptr)) image->dispose();
    Sprite::dispose();
}

}  // namespace game
