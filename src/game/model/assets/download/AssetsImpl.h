#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/model/assets/download/Assets.h"
#include "game/utils/extensions/actor/IService.h"
#include "game/utils/trigger/Trigger.h"
#include "platform/core/Liveness.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

class ActorInjector;
class AssetTask;
class Environment;
class ErrorReportSender;
class NtfAssetsLoadProgress;
class NtfAssetsStatusChanged;
class NtfResourceAdded;
class NtfResourceReferCompleted;
class NtfResourceReferRemoved;
class NtfResourceRemoved;

// The asset loader. Each request becomes an item, shared by full address and item
// class, whose task the factory of the request's task type makes (an embedded address
// gets the embedded task); the tasks run in one queue, at most 3 at once whatever their
// source, the waiting foreground ones first in creation order, then the background ones
// oldest first. A refer gets its items once all have completed, on a later turn, unless
// it was removed meanwhile. A refer whose requests are all completed, cached window
// packs of the application is served at once, inside `registerRefer`, with the whole
// cache by full address.
//
// Off Android the progress of the current working period goes out as
// NtfAssetsLoadProgress (tasks created, completed plus tenths of the reporting task).
class AssetsImpl : public Assets, public IService, public std::enable_shared_from_this<AssetsImpl> {
public:
    static constexpr size_t MAX_RUNNING = 3;

    AssetsImpl() = default;
    AssetsImpl(const AssetsImpl&) = delete;
    AssetsImpl& operator=(const AssetsImpl&) = delete;

    void inject(platform::mvc::Injector& in);
    void register_() override;
    void remove() override;

    void registerRefer(const std::shared_ptr<IResourceRefer>& refer) override;
    void removeRefer(const std::shared_ptr<IResourceRefer>& refer) override;
    std::shared_ptr<ResourceItem> getResourceItem(const std::shared_ptr<IResourceRefer>& refer,
                                                  const ResourceParam& param) override;
    bool isWorking() const override { return _working; }
    bool isBackgroundWorking() const override { return _trigger.triggerValue(); }
    double currentProgressTotal() const override { return _total; }
    double currentProgress() override;
    Trigger& trigger() override { return _trigger; }
    bool triggerValue() const override { return _trigger.triggerValue(); }
    TriggerSignal& triggerSignal() override { return _trigger.triggerSignal(); }

    // The live items by full address.
    const IResourceRefer::Items& cache() const { return _cache; }
    size_t waitingCount() const { return _waiting.size(); }
    size_t runningCount() const { return _running.size(); }

private:
    struct ActiveRefer {
        const IResourceRefer* identity;
        std::weak_ptr<IResourceRefer> refer;
    };
    // The items a registered refer waits for, held here rather than by the waiter:
    // an item that never completes holds the waiter's token, and so would hold itself.
    struct Pending {
        const IResourceRefer* identity;
        IResourceRefer::Items items;
    };

    std::shared_ptr<AssetTask> createTask(const AssetUrl& url, const ResourceParam& param);
    bool shortcut(const std::vector<ResourceParam>& requests) const;
    void complete(const std::shared_ptr<IResourceRefer>& refer, const IResourceRefer::Items& items);
    bool isActive(const IResourceRefer* refer) const;
    void queueStep();
    void taskCompleted(const std::shared_ptr<AssetTask>& task);
    void taskProgress(AssetTask& task, double fraction);
    void setWorking(bool working);
    bool foregroundRunning() const;
    void onResourceAdded(const std::shared_ptr<ResourceItem>& item);
    void onResourceRemoved(const std::shared_ptr<ResourceItem>& item);
    void sendProgress(double progress) const;

    std::shared_ptr<NtfResourceAdded> _ntfResourceAdded;
    std::shared_ptr<NtfResourceRemoved> _ntfResourceRemoved;
    std::shared_ptr<NtfResourceReferRemoved> _ntfResourceReferRemoved;
    std::shared_ptr<NtfResourceReferCompleted> _ntfResourceReferCompleted;
    std::shared_ptr<NtfAssetsLoadProgress> _ntfAssetsLoadProgress;
    std::shared_ptr<NtfAssetsStatusChanged> _ntfAssetsStatusChanged;
    std::shared_ptr<ActorInjector> _actorInjector;
    std::shared_ptr<Environment> _environment;
    std::shared_ptr<ErrorReportSender> _reports;

    IResourceRefer::Items _cache;
    std::vector<std::shared_ptr<AssetTask>> _waiting;
    std::vector<std::shared_ptr<AssetTask>> _running;
    std::vector<ActiveRefer> _activeRefers;
    std::map<uint64_t, Pending> _pending;
    uint64_t _nextPending = 1;
    bool _working = false;
    int _total = 0;
    int _completed = 0;
    Trigger _trigger;
    // Tasks and waiters that outlive the loader no longer reach it.
    std::map<const AssetTask*, platform::mvc::ScopedConnection> _progress;
    platform::mvc::ScopedConnection _added;
    platform::mvc::ScopedConnection _removed;
    platform::core::Liveness _liveness;
};

}  // namespace game
