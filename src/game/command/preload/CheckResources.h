#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/model/RestartListener.h"
#include "game/model/assets/download/IResourceRefer.h"
#include "game/model/preloader/AssetsLib.h"
#include "game/model/preloader/PreloaderStore.h"
#include "platform/core/Liveness.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace platform::native {
class ZipDownloader;
}

namespace game {

class Assets;
class ErrorReportSender;
class NtfAssetsLoadProgress;
class NtfConnectionLost;
class NtfConnectionProblem;
class NtfDataStorageRequestedFileSize;
class NtfNeedMoreSpace;
class NtfPreloaderCompleted;
class Preloader;

// The start-up pack check. Once the game server's version answer is known it loads the
// asset server's pack list and the copy kept in the storage folder, and schedules every
// server pack (last listed first) that is new or changed against a non-empty local
// list, or whose loaded flag is not true, and that the first start needs or that is
// wanted now that the first case is finished. The packs are fetched and stored one at a
// time, each by one Preloader; the server list itself comes last and is written as the
// new local copy. Then NtfPreloaderCompleted.
//
// Without a server list the game starts from the stored packs when it may play
// offline, else the connection notice shows. Off Android the player is asked before
// anything is fetched; too little free space stops the check with the space notice. A
// pack that fails to download, or whose files cannot all be stored, ends the check with
// the connection notice: the packs stored so far keep their flags, the failed one is
// fetched again at the next start, and the local list stays as it was.
//
// The context holds the check while it runs; a restart of the game ends it.
class CheckResources : public IResourceRefer, public std::enable_shared_from_this<CheckResources> {
public:
    static constexpr const char* WEB_LIB = "webLib";
    static constexpr const char* INTERNAL_LIB = "internalLib";
    static constexpr const char* ASSETS_LIB = "assetsLib.xml";
    // Progress runs on this scale.
    static constexpr double PROGRESS_SCALE = 400;
    // Packs smaller than this many whole megabytes are not counted in the download size.
    static constexpr long long COUNTED_MEGABYTES = 2;

    CheckResources();
    ~CheckResources() override;

    void inject(platform::mvc::Injector& in);
    void execute();

    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;

    double requestedSize() const { return _requestedSize; }
    double loadedSize() const { return _loadedSize; }

private:
    struct Element {
        ResourceParam request;
        std::optional<LibItem> libItem;
        // Whether its size counts in the requested size.
        bool counted;
    };

    void hold();
    void letGo();
    void clientCheckCompleted();
    void decide(const AssetsLib& serverList, const AssetsLib& localList);
    bool isScheduled(const LibItem& item, const AssetsLib& localList) const;
    void tryDownload();
    void unpack();
    void onUnpack();
    void onPreloaderComplete();
    void end(bool downloaded);
    void fail();
    void release();
    void progress(double value) const;

    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<Assets> _assets;
    std::shared_ptr<ErrorReportSender> _reports;
    std::shared_ptr<platform::native::ZipDownloader> _downloader;
    std::shared_ptr<NtfConnectionLost> _ntfConnectionLost;
    std::shared_ptr<NtfConnectionProblem> _ntfConnectionProblem;
    std::shared_ptr<NtfNeedMoreSpace> _ntfNeedMoreSpace;
    std::shared_ptr<NtfDataStorageRequestedFileSize> _ntfDataStorageRequestedFileSize;
    std::shared_ptr<NtfAssetsLoadProgress> _ntfAssetsLoadProgress;
    std::shared_ptr<NtfPreloaderCompleted> _ntfPreloaderCompleted;

    PreloaderStore _store;
    std::vector<Element> _queue;
    std::optional<Element> _current;
    std::shared_ptr<Preloader> _preloader;
    std::shared_ptr<Preloader> _listWriter;
    double _requestedSize = 0;
    double _loadedSize = 0;
    bool _registered = false;
    bool _ended = false;
    RestartListener _restart;
    platform::mvc::ScopedConnection _connectionProblem;
    platform::mvc::ScopedConnection _preloaderComplete;
    platform::mvc::ScopedConnection _listWritten;
    platform::core::Liveness _liveness;
};

}  // namespace game
