/*
 * Drives the native downloader through three event subscriptions and one startDownload() call. The
 * subscriptions come first so that no event is missed, and each handler tests a weak pointer
 * before it touches the task, which may be gone by then. Success and failure both clear the pack's
 * id and end in finish().
 */
#include "game/model/assets/download/task/AssetTaskNativeWebImpl.h"

#include "game/APIDataBase/ErrorReportSender.h"
#include "game/model/assets/download/task/AssetTaskWebImpl.h"
#include "platform/core/Error.h"

namespace game {

using platform::native::ZipDownloader;

std::string AssetTaskNativeWebImpl::id() const {
    std::string id = url().url();
    // The first ".zip" is cut wherever it stands: "a.zip.zip" gives "a.zip", and an address
    // without one is used whole.
    if (const size_t zip = id.find(".zip"); zip != std::string::npos) id.erase(zip, 4);
    return id;
}

void AssetTaskNativeWebImpl::register_() {
    const std::weak_ptr<AssetTask> weak = weak_from_this();
    _downloader->subscribe(ZipDownloader::COMPLETE, [this, weak](double) {
        if (weak.expired()) return;
        _downloader->clearHandlers(ZipDownloader::COMPLETE);
        _downloader->clear(id());
        finish(true);
    });
    _downloader->subscribe(ZipDownloader::DOWNLOAD_PROGRESS, [this, weak](double level) {
        if (!weak.expired()) reportProgress(level);
    });
    _downloader->subscribe(ZipDownloader::DOWNLOAD_ERROR, [this, weak](double) {
        if (weak.expired()) return;
        // The handlers go too: a later download's events are not this task's.
        _downloader->clearHandlers(ZipDownloader::DOWNLOAD_ERROR);
        _downloader->clear(id());
        _reports->sendReport(failureReport(url().fullUrl(), "", platform::core::captureStackTrace()));
        finish(false);
    });
    // The request address carries the time, while the id comes from the plain address and so stays
    // the same from one download to the next.
    _downloader->startDownload(AssetTaskWebImpl::requestAddress(url().fullUrl(), _clock->nowMs()), id());
}

void AssetTaskNativeWebImpl::finish(bool success) {
    _result = success;
    // Progress becomes 1 after a failure too; only result() tells the outcomes apart.
    setProgress(1);
    const auto self = shared_from_this();
    fireComplete();
}

}  // namespace game
