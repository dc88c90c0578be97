/*
 * Gives load tasks their shared behaviour: progress that is stored and then announced, a
 * completion that fires once, and the text of failure reports.
 */
#include "game/model/assets/download/task/AssetTask.h"

#include "platform/runtime/WebRequest.h"

namespace game {

void AssetTask::reportProgress(double progress) {
    _progress = progress;
    _progressSignal.dispatch(*this, progress);
}

void AssetTask::fireComplete() {
    if (_completed) return;
    // Set before the dispatch, so a handler that leads back here does not fire the signal again.
    _completed = true;
    _completeSignal.dispatch(*this);
}

std::string AssetTask::failureReport(std::string_view address, const std::string& reason,
                                     const std::string& stackTrace) {
    std::string text = TASK_ERROR + "\n" + shownAddress(address) + "\nError";
    if (!reason.empty()) text += ": " + reason;
    return text + "\n" + stackTrace;
}

std::string AssetTask::shownAddress(std::string_view address) {
    if (address.find("://") != std::string_view::npos)
        return platform::runtime::WebRequest::loggableAddress(address);
    // A local path ends before its first ? or #: "a/b.zip?v=2" is shown as "a/b.zip", and a path
    // with neither is shown whole.
    return std::string(address.substr(0, address.find_first_of("?#")));
}

}  // namespace game
