#pragma once

#include <memory>

#include "game/model/cases/resolver/IStatusChangedResolver.h"

namespace game {

class IHandlersContainer;

// Resolves a section event through the handler that its container holds for the event's
// pair; nothing happens for a pair without one. `killMe` asks its provider to build a
// new resolver at the next request.
class SectionStatusChangedResolver final : public IStatusChangedResolver {
public:
    explicit SectionStatusChangedResolver(std::shared_ptr<IHandlersContainer> handlers);

    platform::core::Value resolve(const SectionEvent& event,
                                  const std::shared_ptr<ICaseSection>& target) override;

    bool killMe() const { return _killMe; }
    void setKillMe(bool value) { _killMe = value; }

private:
    std::shared_ptr<IHandlersContainer> _handlers;
    bool _killMe = false;
};

}  // namespace game
