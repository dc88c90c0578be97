/*
 * Wraps a timeline movie as an icon item that keeps the movie stopped and shows another frame only
 * by jumping to a label.
 */
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIIcon.h"

#include "game/model/assets/keyframeData/keyframeClip/KeyframeClipItemType.h"
#include "platform/anim/TimelineMovie.h"

namespace game::keyframeData {

UIIcon::UIIcon(std::shared_ptr<platform::anim::TimelineMovie> movie) : _movie(std::move(movie)) {
    // Stopped at once, so the icon stands still even before the first setLabel; the movie must not
    // be null here.
    _movie->stop();
}

const KeyframeClipItemType& UIIcon::uiType() const {
    return KeyframeClipItemType::ICON;
}

void UIIcon::setLabel(const std::string& value) {
    if (_movie) _movie->gotoAndStop(value);
}

std::string UIIcon::name() const {
    return _movie ? _movie->name() : std::string();
}

platform::display::DisplayObject* UIIcon::displayObject() const {
    return _movie.get();
}

void UIIcon::destroy() {
    if (_movie) _movie->dispose();
}

}  // namespace game::keyframeData
