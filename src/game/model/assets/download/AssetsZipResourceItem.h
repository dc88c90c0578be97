#pragma once

#include <memory>

#include "game/model/assets/download/ResourceItem.h"
#include "platform/core/Liveness.h"
#include "platform/runtime/ZipArchive.h"

namespace game {

class NtfConnectionProblem;

// A pack zip. Fetched by the native downloader, which has already unpacked it into the
// storage folder, it completes without a reader when the download succeeded; a failed
// download, like a pack that arrived without bytes, sends NtfConnectionProblem and
// leaves the item incomplete, for the pack check to react to. Otherwise the reader is
// opened on the bytes, which it takes over, and the item completes on a later turn; a
// body that is no zip completes with the reason as its error.
class AssetsZipResourceItem : public ResourceItem {
public:
    using Zip = std::shared_ptr<const platform::runtime::ZipArchive>;

    using ResourceItem::ResourceItem;

    void inject(platform::mvc::Injector& in) override;

    // The opened pack; none when the native downloader fetched it, and after disposal.
    const Zip& zip() const { return _zip; }

protected:
    void taskCompleted(const AssetData& data) override;
    void complete(std::optional<std::string> error = std::nullopt) override;
    void dispose() override;

private:
    std::shared_ptr<NtfConnectionProblem> _ntfConnectionProblem;
    std::shared_ptr<platform::runtime::EventLoop> _events;
    Zip _zip;
    platform::core::Liveness _liveness;
};

}  // namespace game
