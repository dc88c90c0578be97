#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/EventLoop.h"

namespace platform::runtime {

// Lists the files of a folder and its subfolders by extension, the way the runtime's
// file finder does: the listing is handed over on a later turn of the loop, never
// inside `find`. A missing or unreadable folder gives an empty listing.
class FileFinder {
public:
    // The URLs of the files found ("app-storage:/localization/en/a.txt"), in no set order.
    using Completion = std::function<void(const std::vector<std::string>& urls)>;

    explicit FileFinder(EventLoop& loop);
    ~FileFinder();
    FileFinder(const FileFinder&) = delete;
    FileFinder& operator=(const FileFinder&) = delete;

    // `folderUrl` is an "app:/" or "app-storage:/" URL; `extension` ("txt") matches in
    // any letter case. A second call replaces a listing still pending.
    void find(const std::string& folderUrl, const std::string& extension, Completion completion);
    void cancel();

private:
    EventLoop& _loop;
    EventLoop::Handle _pending = 0;
};

}  // namespace platform::runtime
