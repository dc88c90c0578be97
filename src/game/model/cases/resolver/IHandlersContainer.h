#pragma once

#include <memory>

namespace game {

class IStatusChangedhandler;
class SectionEvent;

// The handlers of section events, one for each pair of event type and status.
class IHandlersContainer {
public:
    virtual ~IHandlersContainer() = default;
    // Replaces a handler stored for the same pair.
    virtual void addHandler(const SectionEvent& event, std::shared_ptr<IStatusChangedhandler> handler) = 0;
    // None when the pair has no handler.
    virtual std::shared_ptr<IStatusChangedhandler> getHandler(const SectionEvent& event) const = 0;
};

}  // namespace game
