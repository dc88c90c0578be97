#include "game/model/assets/download/AssetsZipResourceItem.h"

#include <utility>

#include "game/model/assets/download/task/AssetTaskNativeWebImpl.h"
#include "game/notify/NtfConnectionProblem.h"
#include "platform/core/Error.h"

namespace game {

void AssetsZipResourceItem::inject(platform::mvc::Injector& in) {
    ResourceItem::inject(in);
    in.fill(_ntfConnectionProblem, _events);
}

void AssetsZipResourceItem::taskCompleted(const AssetData& data) {
    if (const auto* native = dynamic_cast<const AssetTaskNativeWebImpl*>(task().get())) {
        if (native->result()) return complete();
        return _ntfConnectionProblem->dispatch();
    }
    if (!data.value().isBytes()) return _ntfConnectionProblem->dispatch();
    try {
        // The reader takes the bytes over rather than holding a second copy of the pack.
        _zip = std::make_shared<const platform::runtime::ZipArchive>(std::move(data.value().asBytes()),
                                                                     url().url());
    } catch (const platform::core::Error& e) {
        return complete(e.message());
    }
    _events->callLater(_liveness.guard([this] {
        if (!removed()) complete();
    }));
}

void AssetsZipResourceItem::complete(std::optional<std::string> error) {
    // A waiter may let go of the last hold on the item before the bytes are dropped.
    const auto self = shared_from_this();
    ResourceItem::complete(std::move(error));
    if (_dynamicData.isBytes()) _dynamicData = Value::null();
}

void AssetsZipResourceItem::dispose() {
    _liveness.end();
    _zip.reset();
    ResourceItem::dispose();
}

}  // namespace game
