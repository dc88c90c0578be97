#pragma once

#include <memory>

#include "platform/mvc/Injector.h"

namespace game {

class ICaseSection;
class IStatusChangedResolver;
class SectionEvent;

// Hands a section event to the interview resolver, which queues the story interviews
// that wait for it.
class InterviewHandleCaseSectionStatusChanged {
public:
    static constexpr const char* RESOLVER = "interviewResolver";

    void inject(platform::mvc::Injector& in) { in.fillNamed(RESOLVER, _resolver); }
    void execute(const SectionEvent& event, const std::shared_ptr<ICaseSection>& section);

private:
    std::shared_ptr<IStatusChangedResolver> _resolver;
};

}  // namespace game
