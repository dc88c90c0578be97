#pragma once

#include <memory>

#include "game/view/targetRequest/IDisplayTargetRequest.h"
#include "game/view/targetRequest/IDisplayTargetsList.h"

namespace game {

class UIClip;

// For each parameter, in order, that accepts the clip: the clip's UI item named by the
// parameter's text target, when the clip has one.
class UIDisplayTargetsList : public IDisplayTargetsList {
public:
    UIDisplayTargetsList(const std::shared_ptr<UIClip>& clip, const IDisplayTargetRequest::Params& params);

    std::vector<std::shared_ptr<platform::display::DisplayObject>> list() const override { return _list; }

private:
    std::vector<std::shared_ptr<platform::display::DisplayObject>> _list;
};

}  // namespace game
