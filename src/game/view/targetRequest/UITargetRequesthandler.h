#pragma once

#include <memory>

#include "game/view/targetRequest/IDisplayTargetRequestHandler.h"

namespace game {

class UIClip;

// The targets of a UI clip: for each parameter that accepts the clip, the clip's UI item
// named by the parameter's text target.
class UITargetRequesthandler : public IDisplayTargetRequestHandler {
public:
    explicit UITargetRequesthandler(std::shared_ptr<UIClip> clip) : _clip(std::move(clip)) {}

    std::shared_ptr<IDisplayTargetsList> getDisplayTargetsList(
        const IDisplayTargetRequest::Params& params) const override;

private:
    std::shared_ptr<UIClip> _clip;
};

}  // namespace game
