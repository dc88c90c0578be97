#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/model/assets/download/task/AssetTask.h"
#include "platform/runtime/EventLoop.h"

namespace game {

// Takes an embedded asset: on the next turn it looks `url` (the mark included) up in
// the table of built-in assets, by default the application root's. A name the table
// does not hold completes with no data and a log line. Progress is never reported.
class AssetTaskEmbededImpl : public AssetTask {
public:
    using Lookup = std::function<const std::vector<uint8_t>*(const std::string& name)>;

    AssetTaskEmbededImpl(AssetUrl url, const ResourceType& type, bool inBackground, Lookup lookup = nullptr);
    ~AssetTaskEmbededImpl() override;

    void inject(platform::mvc::Injector& in) override { in.fill(_loop); }
    void register_() override;

private:
    void take();

    Lookup _lookup;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    platform::runtime::EventLoop::Handle _pending = 0;
};

}  // namespace game
