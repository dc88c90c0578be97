#pragma once

#include <memory>
#include <string>

#include "game/model/assets/keyframeData/keyframeClip/UIItems/KeyframeUIItem.h"

namespace platform::anim {
class TimelineMovie;
}

namespace game::keyframeData {

// A keyframe movie standing still on the frame of a label: writing the label jumps there
// without playing; reading it always gives the empty text.
class UIIcon : public KeyframeUIItem {
public:
    explicit UIIcon(std::shared_ptr<platform::anim::TimelineMovie> movie);

    const KeyframeClipItemType& uiType() const override;
    std::string label() const { return {}; }
    // An unknown label fails as the movie does.
    void setLabel(const std::string& value);
    const std::shared_ptr<platform::anim::TimelineMovie>& movie() const { return _movie; }

    std::string name() const override;
    platform::display::DisplayObject* displayObject() const override;
    // Disposes the movie.
    void destroy() override;

private:
    std::shared_ptr<platform::anim::TimelineMovie> _movie;
};

}  // namespace game::keyframeData
