#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/model/assets/download/AssetUrl.h"
#include "game/model/assets/download/IResourceItem.h"
#include "game/model/assets/download/ResourceType.h"
#include "game/model/assets/download/task/AssetTask.h"
#include "game/utils/extensions/actor/IActor.h"
#include "platform/core/Value.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"
#include "platform/runtime/EventLoop.h"

namespace game {

class AsyncTask;
class Environment;
class ErrorReportSender;
class IResourceRefer;
class NtfResourceAdded;
class NtfResourceReferRemoved;
class NtfResourceRemoved;

// A loaded resource, shared by every refer that asked for its address and kind; as
// such it is the item of the bytes kind, and the base of the other kinds. The loader
// creates it with its task and registers it: it announces itself (NtfResourceAdded) and
// from then on hears which refers go (NtfResourceReferRemoved). When its task completes
// it takes the task's data and completes once, with or without data, with or without
// an error (an error is reported, naming the item's address). It removes itself when
// its last refer goes, unless its address is on the cached list; a removed item ignores
// its task, announces its removal (NtfResourceRemoved) and frees what it holds.
class ResourceItem : public IResourceItem, public IActor, public std::enable_shared_from_this<ResourceItem> {
public:
    using Value = platform::core::Value;
    using CompleteSignal = platform::mvc::Signal<const std::shared_ptr<ResourceItem>&>;

    ResourceItem(AssetUrl url, std::shared_ptr<AssetTask> task);
    ~ResourceItem() override;
    ResourceItem(const ResourceItem&) = delete;
    ResourceItem& operator=(const ResourceItem&) = delete;

    // A kind that needs more services fills them and calls this.
    virtual void inject(platform::mvc::Injector& in);
    void register_() override;
    // Removes the item; a second call does nothing.
    void remove() override;

    // Appends the refer, also when it is there already.
    void addResourceRefer(const std::shared_ptr<IResourceRefer>& refer);
    int refersCount() const override { return static_cast<int>(_refers.size()); }
    // The refers still alive, one entry for each time they asked.
    std::vector<std::shared_ptr<IResourceRefer>> liveRefers() const;
    IResourceItem& addCompleteTask(std::shared_ptr<AsyncTask> token) override;
    IResourceItem& addComplete(CompleteHandler handler) override;

    const ResourceType& type() const { return _task->type(); }
    const AssetUrl& url() const { return _url; }
    const std::string& fullUrl() const { return _fullUrl; }
    const std::shared_ptr<AssetTask>& task() const { return _task; }
    // The loaded data (the bytes, for this kind), or null.
    const Value& dynamicData() const { return _dynamicData; }
    bool completed() const { return _completed; }
    bool hasError() const { return _error.has_value(); }
    // The failure the kind reported, or empty.
    const std::string& error() const;
    bool removed() const { return _removed; }
    // None once the item is disposed.
    CompleteSignal* resourceItemCompleteSignal() const { return _completeSignal.get(); }

protected:
    // The task's data has arrived (the dynamic data already holds its bytes or null):
    // the base keeps it and completes.
    virtual void taskCompleted(const AssetData& data);
    virtual void complete(std::optional<std::string> error = std::nullopt);
    // Frees what the item holds; the base drops byte data, the waiting tokens and the
    // completion signal.
    virtual void dispose();

    Value _dynamicData = Value::null();

private:
    void onTaskComplete(AssetTask& task);
    void onReferRemoved(const std::shared_ptr<IResourceRefer>& refer);
    void stopListening();

    AssetUrl _url;
    std::string _fullUrl;
    std::shared_ptr<AssetTask> _task;
    std::shared_ptr<NtfResourceRemoved> _ntfResourceRemoved;
    std::shared_ptr<NtfResourceAdded> _ntfResourceAdded;
    std::shared_ptr<NtfResourceReferRemoved> _ntfResourceReferRemoved;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::shared_ptr<ErrorReportSender> _reports;
    std::shared_ptr<Environment> _environment;
    bool _completed = false;
    std::optional<std::string> _error;
    std::unique_ptr<CompleteSignal> _completeSignal = std::make_unique<CompleteSignal>();
    std::vector<std::shared_ptr<AsyncTask>> _waiting;
    // Refers by identity, with a weak hold: the item never keeps one alive.
    struct HeldRefer {
        const IResourceRefer* identity;
        std::weak_ptr<IResourceRefer> refer;
    };
    std::vector<HeldRefer> _refers;
    bool _removed = false;
    // Last, so that they end before the signals they listen to can go.
    platform::mvc::ScopedConnection _taskCompleted;
    platform::mvc::ScopedConnection _referRemoved;
};

}  // namespace game
