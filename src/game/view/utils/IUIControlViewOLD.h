#pragma once

#include <memory>

namespace game {

class KeyframeClip;

// A view whose clip is a keyframe clip built from a keyframe library description; its
// mediator (a UIControlMediatorOLD) names the description and hands the view its clip.
class IUIControlViewOLD {
public:
    virtual ~IUIControlViewOLD() = default;
    virtual void setControlClip(std::shared_ptr<KeyframeClip> clip) = 0;
};

}  // namespace game
