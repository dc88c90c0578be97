#pragma once

#include <memory>

#include "game/view/targetRequest/IDisplayTargetRequest.h"
#include "platform/mvc/IView.h"

namespace game {

class IDisplayTargetsList;

// Answers display-target requests for the objects under its owner. It is not a display
// object: its owner hands it to the mediator map and takes it back.
class IDisplayTargetRequestHandler : public platform::mvc::IView {
public:
    virtual std::shared_ptr<IDisplayTargetsList> getDisplayTargetsList(
        const IDisplayTargetRequest::Params& params) const = 0;
};

}  // namespace game
