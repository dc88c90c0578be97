/*
 * Turns the requests of a refer into shared items and drives their tasks through a waiting and a
 * running list. `registerRefer` checks the requests, then either serves them straight from the
 * cache or asks `getResourceItem` for each and waits for them with a ParallelWorker.
 * `getResourceItem` puts a new task into `_waiting`, and `queueStep` moves it to `_running`. When
 * it ends, `taskCompleted` frees its place and calls `queueStep` again. The cache is filled and
 * emptied through the resource notifications, so `inject` and `register_` have to run before the
 * first request.
 */
#include "game/model/assets/download/AssetsImpl.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "game/APIDataBase/ErrorReportSender.h"
#include "game/GlobalConst.h"
#include "game/model/Environment.h"
#include "game/model/assets/download/AssetUrl.h"
#include "game/model/assets/download/CashedResourceList.h"
#include "game/model/assets/download/ImageResourceItem.h"
#include "game/model/assets/download/ResourceItem.h"
#include "game/model/assets/download/task/AssetTaskEmbededImpl.h"
#include "game/model/assets/download/task/ITaskFactory.h"
#include "game/notify/NtfAssetsLoadProgress.h"
#include "game/notify/NtfAssetsStatusChanged.h"
#include "game/notify/NtfResourceAdded.h"
#include "game/notify/NtfResourceReferCompleted.h"
#include "game/notify/NtfResourceReferRemoved.h"
#include "game/notify/NtfResourceRemoved.h"
#include "game/utils/async/ParallelWorker.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "platform/core/Error.h"

namespace game {

namespace {

// Packs that a window builds from at once: cached, plain application files.
bool isShortcutUrl(const std::string& url) {
    // For example, app:/common/x1/window_quest.zip passes,
    // app:/common/x1/window_level_up_animated_vanim.zip is turned down by its `_vanim`, and
    // app:/common/x1/interface_elems.zip by having no `window` in it.
    return url.find("window") != std::string::npos && url.find("_vanim") == std::string::npos &&
           url.find("_animated") == std::string::npos;
}

}  // namespace

void AssetsImpl::inject(platform::mvc::Injector& in) {
    in.fill(_ntfResourceAdded, _ntfResourceRemoved, _ntfResourceReferRemoved, _ntfResourceReferCompleted,
            _ntfAssetsLoadProgress, _ntfAssetsStatusChanged, _actorInjector, _environment, _reports);
}

void AssetsImpl::register_() {
    _added = _ntfResourceAdded->add(this, &AssetsImpl::onResourceAdded);
    _removed = _ntfResourceRemoved->add(this, &AssetsImpl::onResourceRemoved);
}

void AssetsImpl::remove() {
    _added.reset();
    _removed.reset();
}

bool AssetsImpl::isActive(const IResourceRefer* refer) const {
    return std::any_of(_activeRefers.begin(), _activeRefers.end(),
                       [refer](const ActiveRefer& active) { return active.identity == refer; });
}

std::shared_ptr<AssetTask> AssetsImpl::createTask(const AssetUrl& url, const ResourceParam& param) {
    // An embedded address wins over the task type of the request, and the request's data is not
    // passed on.
    if (url.embeded())
        return std::make_shared<AssetTaskEmbededImpl>(url, param.type(), param.loadInBackground());
    const auto factory = _actorInjector->injector().getInstance<ITaskFactory>(param.taskType().name());
    return factory->createAssetTask(url, param.type(), param.loadInBackground(), param.data());
}

std::shared_ptr<ResourceItem> AssetsImpl::getResourceItem(const std::shared_ptr<IResourceRefer>& refer,
                                                          const ResourceParam& param) {
    const ResourceType& type = param.type();
    type.checkRequestable();
    const AssetUrl url(_environment->proxy(), param.taskType().dataRoot(*_environment), param.url());
    std::shared_ptr<ResourceItem> item;
    // A cached item of another class does not serve the request: a new one is made, and its
    // announcement takes over the cache entry.
    if (const auto found = _cache.find(url.fullUrl());
        found != _cache.end() && type.isInstance(*found->second))
        item = found->second;
    if (!item) {
        const auto task = createTask(url, param);
        // Before the item's: the queue moves on before the item sees the data.
        task->completeSignal().addOnce(
            _liveness.guard([this, weakTask = std::weak_ptr<AssetTask>(task)](AssetTask&) {
                // The handler sits in the task's own signal, so a strong pointer in it would let
                // the task keep itself alive.
                if (const auto done = weakTask.lock()) taskCompleted(done);
            }));
        // Keyed by the task's address, so the entry has to go when the task completes or its item
        // is removed before the start.
        _progress[task.get()] = task->progressSignal().add(this, &AssetsImpl::taskProgress);
        item = type.createItem(url, task);
        // The item announces itself, which puts it into the cache.
        _actorInjector->registerActor(item);
        _waiting.push_back(task);
        ++_total;
    }
    item->addResourceRefer(refer);
    if (type == ResourceType::IMAGE)
        if (const auto image = std::dynamic_pointer_cast<ImageResourceItem>(item)) image->incRequestedCount();
    queueStep();
    return item;
}

// The cache is keyed by full address but asked with the address as written, so a templated one
// such as app:/common/x{=$scale_factor}/ misses and takes the ordinary way. An empty list does
// too, so it is not handed the whole cache.
bool AssetsImpl::shortcut(const std::vector<ResourceParam>& requests) const {
    if (requests.empty()) return false;
    for (const ResourceParam& request : requests) {
        const auto found = _cache.find(request.url());
        if (found == _cache.end() || !found->second->completed() || !isShortcutUrl(request.url()))
            return false;
    }
    return true;
}

// A failure inside the refer is reported and stops here, so that it does not break off the
// registration or the worker's callback that called this. Exceptions of other types pass through.
void AssetsImpl::complete(const std::shared_ptr<IResourceRefer>& refer, const IResourceRefer::Items& items) {
    try {
        refer->resourcesComplete(items);
    } catch (const platform::core::Error& e) {
        _reports->sendReport(e.message());
        _reports->sendReport(e.stackTrace());
    } catch (const std::exception& e) {
        _reports->sendReport(e.what());
        _reports->sendReport(platform::core::captureStackTrace());
    }
}

void AssetsImpl::registerRefer(const std::shared_ptr<IResourceRefer>& refer) {
    _activeRefers.push_back({refer.get(), refer});
    std::vector<ResourceParam> requests;
    refer->resourceList(requests);
    // All types are checked before the first item is made, so a refused request leaves no task and
    // no held item behind.
    for (const ResourceParam& request : requests) {
        try {
            request.type().checkRequestable();
        } catch (...) {
            removeRefer(refer);
            throw;
        }
    }

    if (shortcut(requests)) {
        for (const ResourceParam& request : requests) _cache.at(request.url())->addResourceRefer(refer);
        // The cache as it stands, also when the refer changes what it holds.
        const IResourceRefer::Items items = _cache;
        complete(refer, items);
        return;
    }

    // The number, not the refer, is the key: a refer registered twice has two waits, each with its
    // own items.
    const uint64_t id = _nextPending++;
    _pending[id] = {refer.get(), {}};
    ParallelWorker worker(_liveness.guard([this, id, weakRefer = std::weak_ptr<IResourceRefer>(refer)] {
        const auto found = _pending.find(id);
        if (found == _pending.end()) return;
        // The items are moved out and the entry erased before the refer is called, since its
        // handler may register or remove refers and so change `_pending`.
        const IResourceRefer::Items items = std::move(found->second.items);
        const IResourceRefer* identity = found->second.identity;
        _pending.erase(found);
        const auto consumer = weakRefer.lock();
        if (consumer && isActive(identity)) complete(consumer, items);
    }));
    for (const ResourceParam& request : requests) {
        const auto token = worker.getTask();
        const auto item = getResourceItem(refer, request);
        // Two requests with the same key leave the later item in the map, though both are waited
        // for.
        _pending[id].items[request.alias().value_or(request.url())] = item;
        item->addCompleteTask(token);
    }
    worker.start();
}

// Takes back one registration. With a refer registered twice, the first call erases one entry,
// `isActive` still finds the other and both waits stay; the second call drops them.
void AssetsImpl::removeRefer(const std::shared_ptr<IResourceRefer>& refer) {
    _ntfResourceReferRemoved->dispatch(refer);
    const auto found =
        std::find_if(_activeRefers.begin(), _activeRefers.end(),
                     [&](const ActiveRefer& active) { return active.identity == refer.get(); });
    if (found != _activeRefers.end()) _activeRefers.erase(found);
    // Once it stands no more among the refers, what it still waits for is not handed to it.
    if (!isActive(refer.get()))
        std::erase_if(_pending, [&](const auto& pending) { return pending.second.identity == refer.get(); });
}

bool AssetsImpl::foregroundRunning() const {
    return std::any_of(_running.begin(), _running.end(),
                       [](const auto& task) { return !task->isLoadingInBackground(); });
}

void AssetsImpl::queueStep() {
    // With waiting tasks background A, foreground B, background C, successive calls start B, then
    // A, then C. At three running tasks a call changes nothing.
    if (!_waiting.empty() && _running.size() < MAX_RUNNING) {
        auto next = std::find_if(_waiting.begin(), _waiting.end(),
                                 [](const auto& task) { return !task->isLoadingInBackground(); });
        if (next != _waiting.end()) {
            _trigger.setTriggerValue(true);
        } else {
            next = _waiting.begin();
            if (!foregroundRunning()) _trigger.setTriggerValue(false);
        }
        const std::shared_ptr<AssetTask> task = *next;
        _waiting.erase(next);
        _actorInjector->registerActor(task);
        _running.push_back(task);
        setWorking(true);
    } else if (_waiting.empty() && _running.empty()) {
        setWorking(false);
    }
}

void AssetsImpl::taskCompleted(const std::shared_ptr<AssetTask>& task) {
    _progress.erase(task.get());
    std::erase(_waiting, task);
    std::erase(_running, task);
    ++_completed;
    // Sent before `setWorking(false)` clears the counts, so the last of four tasks still reports 4
    // of 4.
    sendProgress(_completed);
    if (_waiting.empty() && _running.empty()) setWorking(false);
    queueStep();
    // Only background work left: windows need not wait for it.
    if (!foregroundRunning() && std::none_of(_waiting.begin(), _waiting.end(),
                                             [](const auto& t) { return !t->isLoadingInBackground(); }))
        _trigger.setTriggerValue(false);
}

void AssetsImpl::taskProgress(AssetTask&, double fraction) {
    sendProgress(_completed + std::trunc(fraction * 10));
}

// Asking for the progress also sends it to the listeners.
double AssetsImpl::currentProgress() {
    double progress = _completed;
    for (const auto& task : _running) progress += task->progress();
    sendProgress(progress);
    return progress;
}

void AssetsImpl::sendProgress(double progress) const {
    if (!GlobalConst::IS_ANDROID()) _ntfAssetsLoadProgress->dispatch(_total, progress);
}

void AssetsImpl::setWorking(bool working) {
    // The counts are cleared at the end of a period and not at its start, because
    // `getResourceItem` has already raised `_total` when `queueStep` switches this on.
    if (_working == working) return;
    _working = working;
    if (working) return;
    _total = 0;
    _completed = 0;
    _trigger.setTriggerValue(false);
}

void AssetsImpl::onResourceAdded(const std::shared_ptr<ResourceItem>& item) {
    _cache[item->fullUrl()] = item;
}

void AssetsImpl::onResourceRemoved(const std::shared_ptr<ResourceItem>& item) {
    // Only its own entry: an item of another kind may have taken the address since.
    const auto found = _cache.find(item->fullUrl());
    // A listed pack keeps its entry after removal, so a later request finds the same item again.
    if (found != _cache.end() && found->second == item &&
        !CashedResourceList::isInCashedList(item->fullUrl(), *_environment->proxy()))
        _cache.erase(found);
    // A task that has not started never will; its count stays in the period's total.
    if (std::erase(_waiting, item->task()) != 0) _progress.erase(item->task().get());
}

}  // namespace game
