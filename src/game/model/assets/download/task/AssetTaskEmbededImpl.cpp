/*
 * Looks the asset up in memory, yet goes through a zero timeout so that completion never happens
 * inside register_().
 */
#include "game/model/assets/download/task/AssetTaskEmbededImpl.h"

#include "game/model/NativeRoot.h"
#include "platform/core/Log.h"

namespace game {

using platform::core::Value;

AssetTaskEmbededImpl::AssetTaskEmbededImpl(AssetUrl url, const ResourceType& type, bool inBackground,
                                           Lookup lookup)
    : AssetTask(std::move(url), type, inBackground),
      _lookup(lookup ? std::move(lookup) : Lookup(&NativeRoot::getEmbededAsset)) {}

AssetTaskEmbededImpl::~AssetTaskEmbededImpl() {
    // The timeout holds a bare this, so a task destroyed before its turn has to cancel it. take()
    // zeroes the handle, which marks the timeout as already run.
    if (_pending != 0 && _loop) _loop->cancel(_pending);
}

void AssetTaskEmbededImpl::register_() {
    _pending = _loop->setTimeout([this] { take(); }, 0);
}

void AssetTaskEmbededImpl::take() {
    _pending = 0;
    const std::string name = url().url();
    if (const std::vector<uint8_t>* found = _lookup(name)) {
        setData(AssetData::bytes(Value::bytes(*found)));
    } else {
        platform::core::Log::warning("assets: no embedded asset is named " + name);
    }
    // Keeps the task alive through the handlers, one of which may drop the last hold on it.
    const auto self = shared_from_this();
    fireComplete();
}

}  // namespace game
