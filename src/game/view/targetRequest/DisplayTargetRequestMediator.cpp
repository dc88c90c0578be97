/*
 * Connects the request signal to a handler: each request received is searched for with its own
 * parameters, and the targets found are appended to that same request.
 */
#include "game/view/targetRequest/DisplayTargetRequestMediator.h"

#include "game/notify/NtfDisplayTargetRequest.h"
#include "game/view/targetRequest/IDisplayTargetRequestHandler.h"
#include "game/view/targetRequest/IDisplayTargetsList.h"

namespace game {

void DisplayTargetRequestMediator::inject(platform::mvc::Injector& in) {
    // Must run before initialize(), which uses _request unchecked.
    in.fill(_handler, _request);
}

void DisplayTargetRequestMediator::initialize() {
    _listening = _request->add([this](const std::shared_ptr<IDisplayTargetRequest>& request) {
        if (!request || !_handler) return;
        if (auto list = _handler->getDisplayTargetsList(request->requestParams())) request->appendList(*list);
    });
}

void DisplayTargetRequestMediator::destroy() {
    // The listener captures this, so it must not outlive the mediator.
    _listening.reset();
}

}  // namespace game
