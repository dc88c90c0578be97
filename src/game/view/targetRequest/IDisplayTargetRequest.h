#pragma once

#include <memory>
#include <vector>

namespace platform::display {
class DisplayObject;
}

namespace game {

class IDisplayTargetConditionParams;
class IDisplayTargetsList;

// A request for the display objects that stand for some targets: its parameters and the
// results that the answering handlers append to.
class IDisplayTargetRequest {
public:
    using Params = std::vector<std::shared_ptr<IDisplayTargetConditionParams>>;
    using Results = std::vector<std::shared_ptr<platform::display::DisplayObject>>;

    virtual ~IDisplayTargetRequest() = default;
    virtual const Params& requestParams() const = 0;
    virtual const Results& requestResults() const = 0;
    // The results so far followed by the list's objects.
    virtual void appendList(const IDisplayTargetsList& list) = 0;
};

}  // namespace game
