#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/model/preloader/FilesLocalStorage.h"
#include "platform/runtime/ZipArchive.h"

namespace game {

class Assets;

// Writes the files of the pack zips that arrived into the storage folder: a member
// "a/b.png" of "packs/x.zip" goes to "packs/x/a/b.png". Folders and empty members write
// nothing, and other items are ignored. On Android the native downloader has already
// unpacked the pack, so the storage completes at once.
//
// The pack is outside input: a pack path that is not relative and of plain segments,
// and a pack whose members declare more than the storage volume's free space or
// MAX_PACK_BYTES in all, fail before anything is unpacked. Members are then unpacked
// and written one at a time through the loader's store requests, each buffer freed once
// written, so at most one member is held in memory. A member that cannot be read or
// written fails the storage; what was written stays, and the pack counts as not stored.
class ZipLocalStorage : public FilesLocalStorage,
                        public IResourceRefer,
                        public std::enable_shared_from_this<ZipLocalStorage> {
public:
    static constexpr uint64_t MAX_PACK_BYTES = uint64_t{1} << 30;

    ZipLocalStorage();
    ~ZipLocalStorage() override;

    void inject(platform::mvc::Injector& in) override;
    void store(const IResourceRefer::Items& dictionary) override;
    const std::shared_ptr<Trigger>& completionTrigger() const override { return _completionTrigger; }
    bool failed() const override { return !_failure.empty(); }
    const std::string& failure() const override { return _failure; }

    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;

private:
    struct Entry {
        std::string path;
        std::shared_ptr<const platform::runtime::ZipArchive> archive;
        std::string member;
        uint64_t size;
    };

    bool collect(const ResourceItem& item);
    void writeNext();
    void fail(const std::string& why);
    void finish();

    std::shared_ptr<Assets> _assets;
    std::vector<Entry> _entries;
    size_t _next = 0;
    // The member being written: its path and bytes.
    std::string _currentPath;
    platform::core::Value _current;
    std::string _failure;
    std::shared_ptr<Trigger> _completionTrigger = std::make_shared<Trigger>();
};

}  // namespace game
