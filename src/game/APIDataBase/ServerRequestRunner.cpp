/*
 * Starts each request through its own loader and remembers it by a weak reference, so that the
 * list never keeps a finished request alive.
 */
#include "game/APIDataBase/ServerRequestRunner.h"

#include <algorithm>

#include "game/APIDataBase/CustomURLLoader.h"
#include "platform/runtime/WebClient.h"
#include "platform/runtime/WebRequest.h"

namespace game {

using platform::runtime::WebRequest;

void ServerRequestRunner::use(std::shared_ptr<platform::runtime::WebClient> web,
                              std::shared_ptr<ErrorReportSender> reports) {
    _web = std::move(web);
    _reports = std::move(reports);
}

void ServerRequestRunner::send(const std::shared_ptr<WebRequest>& request, AnswerHandler onAnswer,
                               FailureHandler onFailure) {
    // Dropping dead entries at each send keeps the list from growing with the number of requests
    // ever made.
    std::erase_if(_running, [](const std::weak_ptr<WebRequest>& weak) { return weak.expired(); });
    _running.push_back(request);
    // `use` must have run by now, as the web client is dereferenced; the reports may be null.
    CustomURLLoader loader(*_web, _reports.get());
    loader.setCompleteCallback(std::move(onAnswer)).setErrorHandler(std::move(onFailure));
    loader.load(request);
}

void ServerRequestRunner::cancelAll() {
    // The list is moved out first, so a cancel that leads to a new send cannot change the vector
    // being walked.
    const auto running = std::move(_running);
    _running.clear();
    for (const auto& weak : running)
        if (const auto request = weak.lock()) request->cancel();
}

}  // namespace game
