#pragma once

#include <memory>

#include "game/view/targetRequest/IDisplayTargetRequestHandler.h"

namespace platform::display {
class DisplayObjectContainer;
}

namespace game {

// The targets among a room's item layer: each room item view, in child order, once for
// every parameter that accepts its item's info.
class DisplayTargetRequestHandler : public IDisplayTargetRequestHandler {
public:
    explicit DisplayTargetRequestHandler(std::shared_ptr<platform::display::DisplayObjectContainer> root)
        : _root(std::move(root)) {}

    std::shared_ptr<IDisplayTargetsList> getDisplayTargetsList(
        const IDisplayTargetRequest::Params& params) const override;

private:
    std::shared_ptr<platform::display::DisplayObjectContainer> _root;
};

}  // namespace game
