/*
 * Runs as a chain of callbacks: execute() waits for the version answer, clientCheckCompleted()
 * registers for the two lists, resourcesComplete() passes them to decide(), and tryDownload()
 * starts a loop in which unpack() takes an element off _queue and onPreloaderComplete() calls it
 * again until the queue is empty. The ways out set _ended and call release(), and callbacks that
 * may come late test that flag. A shared_ptr must own the object before execute(), since it hands
 * out references to itself.
 */
#include "game/command/preload/CheckResources.h"

#include "game/APIDataBase/ErrorReportSender.h"
#include "game/APIDataBase/ServerAPI.h"
#include "game/GlobalConst.h"
#include "game/command/storage/Megabytes.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/preloader/PackDocuments.h"
#include "game/model/preloader/Preloader.h"
#include "game/model/preloader/XMLLocalStorage.h"
#include "game/model/preloader/ZipLocalStorage.h"
#include "game/notify/NtfAssetsLoadProgress.h"
#include "game/notify/NtfConnectionLost.h"
#include "game/notify/NtfConnectionProblem.h"
#include "game/notify/NtfDataStorageRequestedFileSize.h"
#include "game/notify/NtfNeedMoreSpace.h"
#include "game/notify/NtfPreloaderCompleted.h"
#include "platform/core/Error.h"
#include "platform/native/ZipDownloader.h"
#include "platform/runtime/ApplicationFolders.h"
#include "platform/runtime/RuntimeInfo.h"

namespace game {

CheckResources::CheckResources() = default;
CheckResources::~CheckResources() = default;

void CheckResources::inject(platform::mvc::Injector& in) {
    _injector = &in;
    in.fill(_assets, _reports, _downloader, _ntfConnectionLost, _ntfConnectionProblem, _ntfNeedMoreSpace,
            _ntfDataStorageRequestedFileSize, _ntfAssetsLoadProgress, _ntfPreloaderCompleted);
}

void CheckResources::execute() {
    hold();
    // A restart ends the check without a notice and, unlike end(), drops the list writer too, so
    // letGo() has nothing to wait for. `keep` holds the object until the lambda returns, as
    // letGo() may give up the last other reference.
    _restart.listen([this] {
        const auto keep = shared_from_this();
        _ended = true;
        release();
        _listWritten.reset();
        _listWriter.reset();
        letGo();
    });
    // The answer's value is not read: an outdated client still checks its packs behind
    // the update notice. Without a server client (a tool's run) the check starts at once.
    if (ServerAPI* server = ServerAPI::instance())
        server->addOnGetVersionCallback([weak = weak_from_this()](bool) {
            // The server client gets only a weak reference, so an answer that comes after the
            // check has gone or ended does nothing.
            if (const auto self = weak.lock(); self && !self->_ended) self->clientCheckCompleted();
        });
    else
        clientCheckCompleted();
}

// The context holds the check while it runs, so that the loader's and the notices' late
// calls find it, and so that it goes with the context at the latest.
void CheckResources::hold() {
    if (!_injector->hasMapping<CheckResources>())
        _injector->map<CheckResources>().toValue(shared_from_this());
}

void CheckResources::letGo() {
    if (_injector->hasMapping<CheckResources>()) _injector->unmap<CheckResources>();
}

void CheckResources::clientCheckCompleted() {
    if (_registered) return;
    // Set before registerRefer(), so that a second version answer is ignored and release() finds
    // it set even if the lists arrive within that call.
    _registered = true;
    try {
        _assets->registerRefer(shared_from_this());
    } catch (const platform::core::Error& e) {
        // The lists cannot be asked for (a kind this build cannot load): no check, no start.
        _registered = false;
        _reports->sendReport("The pack check cannot load the pack lists: " + e.message());
        // _registered is false again here, so the release() inside fail() does not call
        // removeRefer().
        fail();
    }
}

void CheckResources::resourceList(std::vector<ResourceParam>& list) {
    list.emplace_back(ASSETS_LIB, ResourceType::REQUEST, WEB_LIB, false, true, &TaskType::WEB);
    list.emplace_back(ASSETS_LIB, ResourceType::REQUEST, INTERNAL_LIB, false, true, &TaskType::INTERNAL);
}

void CheckResources::resourcesComplete(const Items& dictionary) {
    if (_ended) return;
    const AssetsLib serverList(packListDocument(dictionary, WEB_LIB));
    const AssetsLib localList(packListDocument(dictionary, INTERNAL_LIB));
    _store.ensureLoadedMap();
    decide(serverList, localList);
}

// An empty local list never counts as a change, so then the loaded flag alone decides. Otherwise a
// missing entry or another hash makes the pack wanted even if its flag is true. A wanted pack that
// the first start does not need still waits until the first case is finished.
bool CheckResources::isScheduled(const LibItem& item, const AssetsLib& localList) const {
    const LibItem* local = localList.getItem(item.name());
    const bool changed = !localList.items().empty() && (!local || local->hash() != item.hash());
    const bool wanted = changed || !_store.isLoaded(item.src());
    return wanted && (item.needForFirstStart() || _store.firstCaseFinished());
}

void CheckResources::decide(const AssetsLib& serverList, const AssetsLib& localList) {
    if (serverList.items().empty()) {
        if (_store.canPlayOffline()) return end(false);
        return fail();
    }
    const auto& items = serverList.items();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const LibItem& item = *it;
        if (!isScheduled(item, localList)) continue;
        // The path names a file of the storage folder: only plain relative ones are taken.
        if (!item.hasSafeSrc()) {
            _reports->sendReport("The pack " + item.name() + " has the path \"" + item.src() +
                                 "\", not a relative path of plain segments ending .zip");
            // One bad path ends the whole check: the packs queued before it are not fetched
            // either.
            return fail();
        }
        const std::optional<long long> megabytes = wholeMegabytes(item.size());
        // A pack of 1 whole megabyte is queued and fetched but leaves _requestedSize as it is; one
        // of 2 adds its full size. A size that gives no megabyte figure is not counted.
        const bool counted = megabytes && *megabytes >= COUNTED_MEGABYTES;
        if (counted) _requestedSize += item.size();
        _queue.push_back(
            {ResourceParam(item.src(), ResourceType::ASSETS_ZIP, std::nullopt, false, true, &TaskType::WEB),
             item, counted});
        // A changed pack that was loaded keeps its true flag here. If its fetch fails, the old
        // hash in the local list schedules it again.
        if (!_store.isLoaded(item.src())) _store.setLoaded(item.src(), false);
    }
    const bool packs = !_queue.empty();
    _queue.push_back({ResourceParam(ASSETS_LIB, ResourceType::REQUEST, WEB_LIB, false, true, &TaskType::WEB),
                      std::nullopt, false});
    // With only the list in the queue there is nothing to ask the player about.
    if (packs && !GlobalConst::IS_ANDROID()) {
        // Shared, because copies of the callback must see the same flag.
        auto started = std::make_shared<bool>(false);
        _ntfConnectionLost->dispatch(
            NtfConnectionLost::NEED_DOWNLOAD,
            [weak = weak_from_this(), started] {
                // The notice's button and its close cross both start it, once.
                const auto self = weak.lock();
                if (*started || !self || self->_ended) return;
                *started = true;
                self->tryDownload();
            },
            _requestedSize);
        return;
    }
    tryDownload();
}

void CheckResources::tryDownload() {
    const auto& storage = platform::runtime::ApplicationFolders::current().storage();
    const double free = static_cast<double>(platform::runtime::RuntimeInfo::instance().freeSpace(storage));
    // A tenth of the free space is kept back: with 100 free, a request of 90 goes on and one of 95
    // stops. A request of 0 passes even with nothing free.
    if (free * 0.9 < _requestedSize) {
        const auto keep = shared_from_this();
        _ended = true;
        release();
        _ntfNeedMoreSpace->dispatch(_requestedSize);
        letGo();
        return;
    }
    _connectionProblem = _ntfConnectionProblem->add([this] { fail(); });
    // Cleared before the first fetch: decide() reads this flag when the server list is empty.
    _store.setCanPlayOffline(false);
    if (GlobalConst::IS_ANDROID()) {
        _downloader->initialise(false);
        _downloader->setRootFolder(storage);
        _ntfAssetsLoadProgress->dispatch(0, 1);
    }
    unpack();
    _ntfDataStorageRequestedFileSize->dispatch(_requestedSize);
}

void CheckResources::unpack() {
    if (_preloader) {
        // The connection goes before remove(), so that a completion sent while the old loader is
        // taken down does not reach onPreloaderComplete().
        _preloaderComplete.reset();
        _preloader->remove();
        _preloader.reset();
    }
    // decide() puts the list element last, so the queue is empty here only after every pack has
    // been stored.
    if (_queue.empty()) {
        // The server's list, written as the local copy; the check does not wait for it,
        // but it stays until the list is written.
        _listWriter = std::make_shared<Preloader>(
            ResourceParam(ASSETS_LIB, ResourceType::REQUEST, WEB_LIB, false, true, &TaskType::WEB),
            std::nullopt);
        _listWriter->addfileStorage(std::make_shared<XMLLocalStorage>());
        _listWritten = _listWriter->completeSignal().add([this] {
            _listWritten.reset();
            _listWriter->remove();
            _listWriter.reset();
            if (_ended) letGo();
        });
        _injector->injectInto(_listWriter);
        return end(true);
    }
    _current = std::move(_queue.front());
    _queue.erase(_queue.begin());
    _preloader = std::make_shared<Preloader>(_current->request, _current->libItem);
    _preloader->addfileStorage(std::make_shared<ZipLocalStorage>());
    // The list element has no pack and so reports no unpacking.
    if (_current->libItem && GlobalConst::IS_ANDROID())
        _preloader->setOnUnpackCallback(_liveness.guard([this] { onUnpack(); }));
    _preloaderComplete = _preloader->completeSignal().add([this] { onPreloaderComplete(); });
    _injector->injectInto(_preloader);
}

void CheckResources::onUnpack() {
    if (_ended || !_current || !_current->libItem) return;
    const double size = _current->counted ? _current->libItem->size() : 0;
    // Unpacking counts as two thirds of the pack. With 30 requested, 15 loaded and a current pack
    // of 15, this gives 400 * (15 + 10) / 30, about 333; its completion then gives 400.
    progress(PROGRESS_SCALE * (_loadedSize + size / 1.5) / _requestedSize);
}

void CheckResources::onPreloaderComplete() {
    if (_ended || !_current) return;
    if (const auto& item = _current->libItem) {
        if (_preloader->failed()) {
            _reports->sendReport("The pack " + item->src() +
                                 " could not be stored: " + _preloader->failure());
            return fail();
        }
        // Set only after the failure test, so that a pack that was not stored is not marked as
        // loaded.
        _store.setLoaded(item->src(), true);
        // Only what the requested size counts, so that the progress ends at its scale.
        if (_current->counted) _loadedSize += item->size();
        if (GlobalConst::IS_ANDROID()) progress(PROGRESS_SCALE * _loadedSize / _requestedSize);
    }
    _current.reset();
    unpack();
}

void CheckResources::progress(double value) const {
    // With nothing counted the figures are not finite; the splash ignores them then.
    if (_requestedSize <= 0) return;
    _ntfAssetsLoadProgress->dispatch(0, value);
}

void CheckResources::end(bool downloaded) {
    const auto keep = shared_from_this();
    _ended = true;
    release();
    _ntfPreloaderCompleted->dispatch();
    if (downloaded) _store.setFirstLoaded();
    // A writer still at work keeps the check mapped, and its completion sees _ended and calls
    // letGo(). If it finished within injectInto(), _listWriter is already null and the check goes
    // now.
    if (!_listWriter) letGo();
}

void CheckResources::fail() {
    // The first ending wins: a connection problem and a failed pack together show one notice.
    if (_ended) return;
    const auto keep = shared_from_this();
    _ended = true;
    release();
    _ntfConnectionLost->dispatch(NtfConnectionLost::CONNECTION_LOST, nullptr, std::nullopt);
    letGo();
}

// Clears each part as it lets it go, so a second call finds nothing to do. Callers hold a `keep`
// reference, since removeRefer() may drop one to this object.
void CheckResources::release() {
    _connectionProblem.reset();
    _preloaderComplete.reset();
    if (_preloader) {
        _preloader->remove();
        _preloader.reset();
    }
    if (_registered) {
        _registered = false;
        _assets->removeRefer(shared_from_this());
    }
}

}  // namespace game
