#pragma once

#include <functional>
#include <memory>

#include "platform/mvc/IView.h"
#include "platform/mvc/Signal.h"

namespace platform::mvc {

// A display list as the mediator map and the context's stage synchronisation see it.
// The display list implements it (a thin adapter is enough): it reports each view that
// enters or leaves the stage, one report per view, so a container that enters brings
// one report for itself and one for each of its descendants.
class IViewTree {
public:
    using ViewSignal = Signal<const std::shared_ptr<IView>&>;
    using Visitor = std::function<void(const std::shared_ptr<IView>&)>;

    virtual ~IViewTree() = default;

    // After a view has entered the stage.
    virtual ViewSignal& addedToStage() = 0;
    // When a view leaves the stage.
    virtual ViewSignal& removedFromStage() = 0;
    // Every view that is on the stage now.
    virtual void forEachOnStage(const Visitor& visit) const = 0;
    virtual bool isOnStage(const IView& view) const = 0;
};

}  // namespace platform::mvc
