#pragma once

#include <memory>

#include "game/model/assets/download/task/AssetTask.h"
#include "platform/runtime/AsyncFileReader.h"
#include "platform/runtime/EventLoop.h"

namespace game {

// Opens a local UI pack: reads the archive at the full address ("app:/" or
// "app-storage:/") and hands over the opened zip archive, without copying its bytes.
// An archive that cannot be read or opened completes with no data and a log line.
// Progress is never reported.
class AssetTaskMobileZipImpl : public AssetTask {
public:
    using AssetTask::AssetTask;

    void inject(platform::mvc::Injector& in) override { in.fill(_loop); }
    void register_() override;
    void remove() override;

private:
    void failed(const std::string& why);
    void finish(AssetData data);

    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::unique_ptr<platform::runtime::AsyncFileReader> _reader;
};

}  // namespace game
