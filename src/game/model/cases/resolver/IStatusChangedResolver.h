#pragma once

#include <memory>

#include "platform/core/Value.h"

namespace game {

class ICaseSection;
class SectionEvent;

// Hands a section event to whatever reacts to its kind; the result may be absent.
class IStatusChangedResolver {
public:
    virtual ~IStatusChangedResolver() = default;
    virtual platform::core::Value resolve(const SectionEvent& event,
                                          const std::shared_ptr<ICaseSection>& target) = 0;
};

}  // namespace game
