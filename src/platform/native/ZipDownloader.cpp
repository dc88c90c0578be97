/*
 * Downloads a zip archive into a folder under the root, unpacks it into a temporary folder and
 * renames the result into place as the pack. One download runs at a time: the busy flag stays set
 * from the accepted request until the pack is in place or the attempt fails. The root folder must
 * be set first. Progress reaches the game through one handler per event code, and failures after
 * the start share one path that cleans up and reports.
 */
#include "platform/native/ZipDownloader.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/runtime/AsyncFileReader.h"
#include "platform/runtime/AsyncFileWriter.h"
#include "platform/runtime/ContainedPath.h"
#include "platform/runtime/RuntimeInfo.h"
#include "platform/runtime/ZipArchive.h"

namespace platform::native {

namespace fs = std::filesystem;
using runtime::ContainedPath;
using runtime::WebRequest;

namespace {

const char* const CODES[] = {ZipDownloader::DOWNLOAD_PROGRESS, ZipDownloader::DOWNLOAD_COMPLETE,
                             ZipDownloader::COMPLETE, ZipDownloader::DOWNLOAD_ERROR};

void removeQuietly(const fs::path& path) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

// A fresh folder beside the packs, so that moving it into place is a rename.
fs::path temporaryFolder(const fs::path& downloads) {
    std::string pattern = (downloads / "unpacking-XXXXXX").string();
    // mkdtemp replaces the X's inside pattern itself, so afterwards pattern names the folder that
    // was made.
    if (!::mkdtemp(pattern.data())) throw core::Error("cannot create a folder in " + downloads.string());
    return pattern;
}

}  // namespace

ZipDownloader::ZipDownloader(runtime::EventLoop& loop, runtime::WebClient& web) : _loop(loop), _web(web) {}

ZipDownloader::~ZipDownloader() {
    // The request's callbacks and the unpack timer capture this, so both are stopped here.
    if (_request) _request->cancel();
    if (_pending != 0) _loop.cancel(_pending);
}

bool ZipDownloader::initialise(bool debug) {
    _debug = debug;
    return true;
}

void ZipDownloader::setRootFolder(fs::path root) {
    _root = std::move(root);
}

void ZipDownloader::subscribe(const std::string& code, Handler handler) {
    // A second handler for the same code replaces the first.
    _handlers[code] = std::move(handler);
}

void ZipDownloader::clearHandlers(const std::string&) {
    for (const char* code : CODES) _handlers.erase(code);
}

void ZipDownloader::emit(const std::string& code, double level) {
    const auto found = _handlers.find(code);
    if (found == _handlers.end() || !found->second) return;
    // A copy: the handler may replace or clear the handlers.
    const Handler handler = found->second;
    handler(level);
}

void ZipDownloader::fail(const std::string& message) {
    core::Log::warning("zip downloader: " + message);
    // Only an attempt under way owns the archive file, so it is removed only then.
    if (!_archive.empty() && _downloading) removeQuietly(_archive);
    _downloading = false;
    _request.reset();
    _archive.clear();
    // Emitted last, once the state is cleared, so that the handler can start another download.
    emit(DOWNLOAD_ERROR);
}

void ZipDownloader::startDownload(const std::string& url, const std::string& id) {
    const std::string address = WebRequest::loggableAddress(url);
    std::string refused;
    // A refusal leaves the running download's fields untouched, which is why they are set only
    // after this check.
    if (_downloading)
        refused = address + " asked for while " + _address + " downloads";  // which goes on
    else if (_root.empty())
        refused = address + ": no root folder is set";
    else if (const std::string why = ContainedPath::refusal(id); !why.empty())
        refused = address + ": the id \"" + id + "\" is refused: " + why;
    if (!refused.empty()) {
        core::Log::warning("zip downloader: " + refused);
        // Events come from the native side, never inside the call that started the download.
        _loop.callLater(_liveness.guard([this] { emit(DOWNLOAD_ERROR); }));
        return;
    }
    _downloading = true;
    _id = id;
    _address = address;
    _archive = _root / DOWNLOADS_FOLDER / (id + ".zip");
    if (_debug) core::Log::info("zip downloader: " + _address + " into " + id);
    _request = WebRequest::create(WebRequest::Method::Get, url);
    _request->setMaxResponseBytes(MAX_ARCHIVE_BYTES);
    _request->onComplete([this](const WebRequest::Response& response) { received(response.body); });
    _request->onFailure(
        [this](const WebRequest::Failure& failure) { fail(_address + ": " + failure.message); });
    _web.send(_request);
}

void ZipDownloader::received(const std::string& body) {
    _request.reset();
    try {
        // The resolved path is not used; the call is made for its check of the path, right before
        // the write.
        ContainedPath::resolve(_root, std::string(DOWNLOADS_FOLDER) + "/" + _id + ".zip");
        runtime::AsyncFileWriter::writeAll(_archive, std::vector<uint8_t>(body.begin(), body.end()));
    } catch (const core::Error& e) {
        return fail(_address + ": " + e.message());
    }
    emit(DOWNLOAD_PROGRESS, 1);
    emit(DOWNLOAD_COMPLETE);
    // Unpacking waits for another turn, after the handlers above have returned. The busy flag is
    // still set, so a download started from one of them is refused.
    _pending = _loop.setTimeout([this] { unpack(); }, 0);
}

void ZipDownloader::unpack() {
    _pending = 0;
    fs::path temporary;
    try {
        const fs::path target = ContainedPath::resolve(_root, _id);
        runtime::ZipArchive archive(runtime::AsyncFileReader::readAll(_archive), _address);
        // What the members declare, refused before anything is unpacked; summed against
        // the limit, so that no declared size can wrap the total round.
        const uint64_t limit =
            std::min(runtime::RuntimeInfo::instance().freeSpace(_root), MAX_UNPACKED_BYTES);
        uint64_t declared = 0;
        for (const std::string& name : archive.names()) {
            const uint64_t size = archive.sizeOf(name);
            // declared never exceeds limit, so the subtraction cannot wrap: with a limit of 100
            // and 70 declared, a member of 40 is refused because 40 > 30.
            if (size > limit - declared)
                throw core::Error("its members declare more than the " + std::to_string(limit) +
                                  " bytes it may take");
            declared += size;
        }
        temporary = temporaryFolder(_archive.parent_path());
        for (const std::string& name : archive.names()) {
            // Each member name is resolved against the temporary folder, so a refused name stops
            // the unpacking while the old pack is still in place.
            const fs::path path = ContainedPath::resolve(temporary, name);
            // A name ending in a slash is a folder entry and has no content to write.
            if (name.back() == '/') {
                fs::create_directories(path);
                continue;
            }
            runtime::AsyncFileWriter::writeAll(path, archive.read(name, MAX_MEMBER_BYTES));
        }
        // An id may contain folders, and the rename needs the parent to exist.
        fs::create_directories(target.parent_path());
        // symlink_status looks at the link itself, so a link whose target is gone still counts as
        // present and is moved aside.
        if (fs::exists(fs::symlink_status(target))) {
            // The old pack goes aside first, so that the new one takes its place whole.
            const fs::path old = temporaryFolder(_archive.parent_path());
            // Only the unique name is wanted: the target may be a file or a link, which cannot be
            // renamed over a folder.
            fs::remove(old);
            fs::rename(target, old);
            fs::rename(temporary, target);
            removeQuietly(old);
        } else {
            fs::rename(temporary, target);
        }
    } catch (const std::exception& e) {
        // Still empty when the failure came before the folder was made.
        if (!temporary.empty()) removeQuietly(temporary);
        const auto* error = dynamic_cast<const core::Error*>(&e);
        return fail(_address + ": cannot unpack: " + (error ? error->message() : std::string(e.what())));
    }
    // Cleared before the event, so its handler can start the next download. The archive stays on
    // disk until clear() removes it.
    _downloading = false;
    emit(COMPLETE);
}

void ZipDownloader::clear(const std::string& id) {
    // The id becomes part of a path to delete, so it passes the same check as in startDownload.
    if (_root.empty() || !ContainedPath::refusal(id).empty()) return;
    if (_downloading && id == _id) return;  // its archive is still in use
    std::error_code ignored;
    // A missing archive is no error, so clearing twice does nothing more.
    fs::remove(_root / DOWNLOADS_FOLDER / (id + ".zip"), ignored);
}

}  // namespace platform::native
