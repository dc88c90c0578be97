#pragma once

#include <memory>

#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

class IDisplayTargetRequestHandler;
class NtfDisplayTargetRequest;

// Answers every display-target request with its handler's targets while it lives.
class DisplayTargetRequestMediator {
public:
    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

private:
    std::shared_ptr<IDisplayTargetRequestHandler> _handler;
    std::shared_ptr<NtfDisplayTargetRequest> _request;
    platform::mvc::ScopedConnection _listening;
};

}  // namespace game
