#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Liveness.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/WebClient.h"
#include "platform/runtime/WebRequest.h"

namespace platform::native {

// The native zip downloader: downloads a zip by URL and unpacks it into the folder
// `<root>/<id>/`, one download at a time. Its outcome comes as status events on the
// loop's thread, one handler per event code:
//   "download_progress" (the level, the fraction of the download done, from 0 to 1),
//   "download_complete" (the archive is in; unpacking begins on the next turn),
//   "complete" (the pack is in place),
//   "download_error" (nothing was written to the pack's folder).
// A start while a download runs, an id or member name that is not a plain relative
// path, a failed request (an answer outside 2xx included), an archive that cannot be
// read and one whose members declare more than MAX_UNPACKED_BYTES or the free space in
// all are "download_error". Unpacking goes through a temporary folder that then
// replaces `<root>/<id>/`, so a failure leaves the old pack (or none) untouched. The
// downloaded archive is kept in "<root>/.zip-downloads/<id>.zip" until `clear(id)`.
class ZipDownloader {
public:
    static constexpr const char* DOWNLOAD_PROGRESS = "download_progress";
    static constexpr const char* DOWNLOAD_COMPLETE = "download_complete";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* DOWNLOAD_ERROR = "download_error";
    static constexpr const char* DOWNLOADS_FOLDER = ".zip-downloads";
    // Limits of one pack: the archive, and each member unpacked.
    static constexpr size_t MAX_ARCHIVE_BYTES = 512u << 20;
    static constexpr uint64_t MAX_MEMBER_BYTES = 256u << 20;
    // All members of one pack together, as their entries declare them; nor may they
    // declare more than the root folder's volume has free.
    static constexpr uint64_t MAX_UNPACKED_BYTES = uint64_t{1} << 30;

    using Handler = std::function<void(double level)>;

    ZipDownloader(runtime::EventLoop& loop, runtime::WebClient& web);
    ~ZipDownloader();
    ZipDownloader(const ZipDownloader&) = delete;
    ZipDownloader& operator=(const ZipDownloader&) = delete;

    // Whether the downloader can work here: always on Linux.
    bool initialise(bool debug);
    void setRootFolder(std::filesystem::path root);
    const std::filesystem::path& rootFolder() const { return _root; }
    void startDownload(const std::string& url, const std::string& id);
    // Removes what the downloader keeps for the id (its downloaded archive).
    void clear(const std::string& id);
    // Replaces the handler of that event code.
    void subscribe(const std::string& code, Handler handler);
    // Removes the handlers of all four events, whatever code it names.
    void clearHandlers(const std::string& code);
    bool downloading() const { return _downloading; }

private:
    void fail(const std::string& message);
    void emit(const std::string& code, double level = 0);
    void received(const std::string& body);
    void unpack();

    runtime::EventLoop& _loop;
    runtime::WebClient& _web;
    std::filesystem::path _root;
    std::map<std::string, Handler> _handlers;
    std::shared_ptr<runtime::WebRequest> _request;
    bool _downloading = false;
    std::string _id;
    std::string _address;  // for the log: the URL without its query
    std::filesystem::path _archive;
    runtime::EventLoop::Handle _pending = 0;
    bool _debug = false;
    // Late callbacks of a downloader that is gone do nothing.
    core::Liveness _liveness;
};

}  // namespace platform::native
