/*
 * Requests one resource, passes what arrives to its storages and signals once when they are done.
 * Storages have to be added before init(), which injects them and registers the preloader with the
 * assets. A pack on Android skips the storages and signals as soon as its resources are complete.
 */
#include "game/model/preloader/Preloader.h"

#include "game/GlobalConst.h"
#include "game/model/assets/download/Assets.h"
#include "platform/native/ZipDownloader.h"

namespace game {

Preloader::Preloader(ResourceParam resource, std::optional<LibItem> libItem)
    : _resource(std::move(resource)), _libItem(std::move(libItem)) {}

Preloader::~Preloader() = default;

void Preloader::addfileStorage(std::shared_ptr<FilesLocalStorage> storage) {
    // Connected first, because the next line moves the pointer away.
    _completeTrigger->connect(storage->completionTrigger());
    _storages.push_back(std::move(storage));
}

void Preloader::inject(platform::mvc::Injector& in) {
    _injector = &in;
    in.fill(_assets, _downloader);
}

bool Preloader::isAndroidPack() const {
    return GlobalConst::IS_ANDROID() && _libItem.has_value();
}

void Preloader::init() {
    for (const auto& storage : _storages) storage->inject(*_injector);
    if (isAndroidPack() && _onUnpackCallback) {
        // The subscription holds only a weak pointer, so it does not keep the preloader alive, and
        // a late event finds nothing to call.
        const std::weak_ptr<Preloader> weak = weak_from_this();
        _downloader->subscribe(platform::native::ZipDownloader::DOWNLOAD_COMPLETE, [weak](double) {
            if (const auto self = weak.lock(); self && self->_onUnpackCallback) self->_onUnpackCallback();
        });
    }
    _registered = true;
    _assets->registerRefer(shared_from_this());
}

void Preloader::remove() {
    // A repeated call, or one before init(), does nothing.
    if (!_registered) return;
    _registered = false;
    _assets->removeRefer(shared_from_this());
}

void Preloader::resourceList(std::vector<ResourceParam>& list) {
    list.push_back(_resource);
}

void Preloader::resourcesComplete(const Items& dictionary) {
    if (isAndroidPack()) return announce();
    // Listens before storing, so a storage that finishes later is still heard.
    _storagesDone = _completeTrigger->triggerSignal().add([this](ITrigger*) {
        if (!_storing && _completeTrigger->triggerValue()) announce();
    });
    // While the loop runs, a trigger change announces nothing, so completion is not signalled
    // before each storage has been given the items. The check after the loop catches storages that
    // finished during it.
    _storing = true;
    for (const auto& storage : _storages) storage->store(dictionary);
    _storing = false;
    if (_completeTrigger->triggerValue()) announce();
}

void Preloader::announce() {
    // Completion can be reached from the listener and from resourcesComplete(); the flag lets only
    // the first through.
    if (_announced) return;
    _announced = true;
    _storagesDone.reset();
    _completeSignal.dispatch();
}

bool Preloader::failed() const {
    for (const auto& storage : _storages)
        if (storage->failed()) return true;
    return false;
}

std::string Preloader::failure() const {
    for (const auto& storage : _storages)
        if (storage->failed()) return storage->failure();
    return {};
}

}  // namespace game
