/*
 * Carries a resource from its task's completion to its waiters and ends it when its refers have
 * gone. The task's signal leads through onTaskComplete to the virtual taskCompleted, and complete
 * then wakes the tokens and handlers. Separately, onReferRemoved shortens the list of refers and
 * may call remove, which announces the removal and disposes. inject must run before register_ and
 * before the task completes, as both paths use the services it fills.
 */
#include "game/model/assets/download/ResourceItem.h"

#include <algorithm>

#include "game/APIDataBase/ErrorReportSender.h"
#include "game/model/Environment.h"
#include "game/model/assets/download/CashedResourceList.h"
#include "game/model/assets/download/IResourceRefer.h"
#include "game/notify/NtfResourceAdded.h"
#include "game/notify/NtfResourceReferRemoved.h"
#include "game/notify/NtfResourceRemoved.h"
#include "game/utils/async/AsyncTask.h"

namespace game {

ResourceItem::ResourceItem(AssetUrl url, std::shared_ptr<AssetTask> task)
    : _url(std::move(url)), _fullUrl(_url.fullUrl()), _task(std::move(task)) {
    _taskCompleted = _task->completeSignal().addOnce(this, &ResourceItem::onTaskComplete);
}

ResourceItem::~ResourceItem() = default;

void ResourceItem::inject(platform::mvc::Injector& in) {
    in.fill(_ntfResourceRemoved, _ntfResourceAdded, _ntfResourceReferRemoved, _loop, _reports, _environment);
}

void ResourceItem::stopListening() {
    _taskCompleted.reset();
    _referRemoved.reset();
}

void ResourceItem::register_() {
    // Listening starts before the announcement, so a refer that goes while the announcement is
    // being delivered is still noticed.
    _referRemoved = _ntfResourceReferRemoved->add(this, &ResourceItem::onReferRemoved);
    _ntfResourceAdded->dispatch(shared_from_this());
}

const std::string& ResourceItem::error() const {
    // The result is a reference, so the empty case needs a string that outlives the call.
    static const std::string none;
    return _error ? *_error : none;
}

void ResourceItem::addResourceRefer(const std::shared_ptr<IResourceRefer>& refer) {
    _refers.push_back({refer.get(), refer});
}

std::vector<std::shared_ptr<IResourceRefer>> ResourceItem::liveRefers() const {
    std::vector<std::shared_ptr<IResourceRefer>> live;
    for (const HeldRefer& held : _refers)
        if (auto refer = held.refer.lock()) live.push_back(std::move(refer));
    return live;
}

IResourceItem& ResourceItem::addCompleteTask(std::shared_ptr<AsyncTask> token) {
    // On a completed item the token completes in a later turn, so the caller has control back
    // before its waiter runs.
    if (_completed)
        _loop->callLater([token = std::move(token)] { token->complete(); });
    else
        _waiting.push_back(std::move(token));
    return *this;
}

// On an item removed before it completed there is no signal left, and the handler is dropped
// without being called.
IResourceItem& ResourceItem::addComplete(CompleteHandler handler) {
    if (_completed)
        // The delivery does not hold the item: an item holds the loop, and a turn that never
        // comes must not keep both.
        _loop->callLater([weak = weak_from_this(), handler = std::move(handler)] {
            if (const auto self = weak.lock()) handler(self);
        });
    else if (_completeSignal)
        _completeSignal->addOnce(std::move(handler));
    return *this;
}

void ResourceItem::onTaskComplete(AssetTask& task) {
    if (_removed) return;
    _dynamicData = task.dynamicData().value();
    taskCompleted(task.dynamicData());
}

void ResourceItem::taskCompleted(const AssetData& data) {
    _dynamicData = data.value();
    complete();
}

void ResourceItem::complete(std::optional<std::string> error) {
    // A waiter may let go of the last hold on the item.
    const auto self = shared_from_this();
    // The state is set before anyone is told, so tokens and handlers already see completed() and
    // error() as they will stay.
    _completed = true;
    _error = std::move(error);
    if (_error) _reports->sendReport("Error load resource " + AssetTask::shownAddress(_fullUrl));
    // The tokens are moved to a local list because completing one may remove the item, and dispose
    // clears _waiting. For the same reason the signal is tested again after the loop.
    auto waiting = std::move(_waiting);
    _waiting.clear();
    for (const auto& token : waiting) token->complete();
    if (_completeSignal) _completeSignal->dispatch(self);
}

void ResourceItem::onReferRemoved(const std::shared_ptr<IResourceRefer>& refer) {
    const auto held = std::remove_if(_refers.begin(), _refers.end(),
                                     [&](const HeldRefer& h) { return h.identity == refer.get(); });
    // A refer that never asked for this item changes nothing; without this return, an item still
    // without refers would remove itself whenever any other refer went.
    if (held == _refers.end()) return;
    // Every entry of that refer: it asked for the item as often as it listed it.
    _refers.erase(held, _refers.end());
    // With refers x, y, x, the going of x leaves y and the item stays; when y goes too, the list
    // is empty and the item removes itself unless its address is cached.
    if (_refers.empty() && !CashedResourceList::isInCashedList(_fullUrl, *_environment->proxy())) remove();
}

void ResourceItem::remove() {
    if (_removed) return;
    // Listeners may drop the last outside hold during the dispatch, and dispose still has to run
    // after it.
    const auto self = shared_from_this();
    // Set before the dispatch, so a listener that calls remove again returns at once. Disposal
    // comes after it, so listeners still find the data in place.
    _removed = true;
    stopListening();
    _ntfResourceRemoved->dispatch(self);
    dispose();
}

void ResourceItem::dispose() {
    // Only bytes are dropped here; a kind that keeps another value in _dynamicData clears it in
    // its own dispose.
    if (_dynamicData.isBytes()) _dynamicData = Value::null();
    // Tokens of a removed item never complete; dropping them lets their waiter go.
    _waiting.clear();
    _completeSignal.reset();
}

}  // namespace game
