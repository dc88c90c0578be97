#pragma once

#include "game/view/targetRequest/IDisplayTargetRequest.h"
#include "game/view/targetRequest/IDisplayTargetsList.h"

namespace platform::display {
class DisplayObjectContainer;
}

namespace game {

// The room item views under a container that the parameters accept, in child order; a
// view accepted by two parameters is listed twice.
class ItemsDisplayTargetList : public IDisplayTargetsList {
public:
    ItemsDisplayTargetList(const platform::display::DisplayObjectContainer* root,
                           const IDisplayTargetRequest::Params& params);

    std::vector<std::shared_ptr<platform::display::DisplayObject>> list() const override { return _list; }

private:
    std::vector<std::shared_ptr<platform::display::DisplayObject>> _list;
};

}  // namespace game
