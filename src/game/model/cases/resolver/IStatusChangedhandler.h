#pragma once

#include <memory>

#include "platform/core/Value.h"

namespace game {

class ICaseSection;
class SectionEvent;

// Reacts to one kind of section event; the result may be absent.
class IStatusChangedhandler {
public:
    virtual ~IStatusChangedhandler() = default;
    virtual platform::core::Value handle(const SectionEvent& event,
                                         const std::shared_ptr<ICaseSection>& target) = 0;
};

}  // namespace game
