#pragma once

#include <memory>

#include "platform/mvc/Injector.h"

namespace game {

class IStatusChangedResolver;

// A completed case marks the interview resolver for renewal: the next request builds
// one for the case that follows.
class InterviewHandleCaseSectionStatusReset {
public:
    static constexpr const char* RESOLVER = "interviewResolver";

    void inject(platform::mvc::Injector& in) { in.fillNamed(RESOLVER, _resolver); }
    void execute();

private:
    std::shared_ptr<IStatusChangedResolver> _resolver;
};

}  // namespace game
