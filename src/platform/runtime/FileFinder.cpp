/*
 * Lists a folder tree by file extension, from a timer set on the event loop. `find` keeps at most
 * one listing pending and `cancel`, which the destructor also calls, drops it, so the callback
 * does not run on a destroyed finder.
 */
#include "platform/runtime/FileFinder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/runtime/ApplicationFolders.h"

namespace platform::runtime {

namespace fs = std::filesystem;

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::vector<std::string> list(const std::string& folderUrl, const std::string& extension) {
    std::vector<std::string> urls;
    const auto folder = ApplicationFolders::current().resolve(folderUrl);
    if (!folder) {
        core::Log::warning("file finder: " + folderUrl + " is not an application or storage URL");
        return urls;
    }
    // The dot is added here, so the extension is given without one: "TXT" becomes ".txt" and
    // matches "a.Txt".
    const std::string wanted = "." + lower(extension);
    // Results are built on the caller's URL, not the disk path: "app-storage:/localization" and
    // the file en/a.txt give "app-storage:/localization/en/a.txt".
    std::string base = folderUrl;
    if (!base.empty() && base.back() != '/') base += '/';
    std::error_code error;
    if (!fs::is_directory(*folder, error)) return urls;
    for (auto it =
             fs::recursive_directory_iterator(*folder, fs::directory_options::skip_permission_denied, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError) || lower(it->path().extension().string()) != wanted) continue;
        urls.push_back(base + fs::relative(it->path(), *folder, typeError).generic_string());
    }
    // An error in the middle of the walk ends it, and the URLs found so far are still returned.
    if (error) core::Log::warning("file finder: cannot read " + folder->string() + ": " + error.message());
    return urls;
}

}  // namespace

FileFinder::FileFinder(EventLoop& loop) : _loop(loop) {}

FileFinder::~FileFinder() {
    cancel();
}

void FileFinder::find(const std::string& folderUrl, const std::string& extension, Completion completion) {
    cancel();
    _pending = _loop.setTimeout(
        [this, folderUrl, extension, completion = std::move(completion)] {
            // Cleared before the completion runs, so that it may call `find` again without its new
            // handle being overwritten afterwards.
            _pending = 0;
            completion(list(folderUrl, extension));
        },
        0);
}

void FileFinder::cancel() {
    if (_pending) _loop.cancel(_pending);
    _pending = 0;
}

}  // namespace platform::runtime
