#pragma once

#include <memory>

#include "game/model/assets/download/task/AssetTask.h"
#include "platform/runtime/AsyncFileReader.h"
#include "platform/runtime/EventLoop.h"

namespace game {

// Reads a local file: an application file from the installed application's folder,
// any other address from the storage folder (the data root takes no part). The data is
// the file's bytes; a file that cannot be read completes with none, without a report.
class AssetTaskMobileImpl : public AssetTask {
public:
    using AssetTask::AssetTask;

    void inject(platform::mvc::Injector& in) override { in.fill(_loop); }
    void register_() override;
    void remove() override;

private:
    void finish(AssetData data);

    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::unique_ptr<platform::runtime::AsyncFileReader> _reader;
};

}  // namespace game
