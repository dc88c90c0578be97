#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/model/assets/download/IResourceRefer.h"
#include "game/model/preloader/FilesLocalStorage.h"
#include "game/model/preloader/LibItem.h"
#include "game/utils/trigger/TriggerAndEmitter.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace platform::native {
class ZipDownloader;
}

namespace game {

class Assets;

// Fetches one resource of the pack check, a pack zip or the server's pack list, and
// hands what arrived to its local storages, which write it into the storage folder;
// then announces completion once on `completeSignal`. On Android the native downloader
// unpacks a pack itself: the preloader relays the moment its download has finished
// (unpacking begins) to the unpack callback, and announces completion as soon as the
// pack is in. Injection starts it; `remove` lets the resource go.
class Preloader : public IResourceRefer, public std::enable_shared_from_this<Preloader> {
public:
    using CompleteSignal = platform::mvc::Signal<>;

    Preloader(ResourceParam resource, std::optional<LibItem> libItem);
    ~Preloader() override;
    Preloader(const Preloader&) = delete;
    Preloader& operator=(const Preloader&) = delete;

    // Before injection.
    void addfileStorage(std::shared_ptr<FilesLocalStorage> storage);
    void setOnUnpackCallback(std::function<void()> callback) { _onUnpackCallback = std::move(callback); }

    void inject(platform::mvc::Injector& in);
    // After injection: injects the storages and registers with the loader.
    void postConstruct() { init(); }
    void init();
    void remove();

    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;

    const std::optional<LibItem>& libItem() const { return _libItem; }
    const ResourceParam& resource() const { return _resource; }
    TriggerAndEmitter& completeTrigger() { return *_completeTrigger; }
    CompleteSignal& completeSignal() { return _completeSignal; }
    // Whether a storage failed to write what it had; the first storage's reason.
    bool failed() const;
    std::string failure() const;

private:
    bool isAndroidPack() const;
    void announce();

    ResourceParam _resource;
    std::optional<LibItem> _libItem;
    std::function<void()> _onUnpackCallback;
    std::vector<std::shared_ptr<FilesLocalStorage>> _storages;
    std::shared_ptr<TriggerAndEmitter> _completeTrigger = std::make_shared<TriggerAndEmitter>();
    CompleteSignal _completeSignal;
    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<Assets> _assets;
    std::shared_ptr<platform::native::ZipDownloader> _downloader;
    bool _storing = false;
    bool _announced = false;
    bool _registered = false;
    platform::mvc::ScopedConnection _storagesDone;
};

}  // namespace game
